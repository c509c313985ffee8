// An sRGB channel's value in linear light and back, where averages and luminance are taken.
#pragma once

#include <cstdint>

// The 8-bit value's light, 0 to 1.
double LinearOf(uint32_t value);
// The 8-bit value nearest to that light.
uint32_t EncodedOf(double light);
