// The pixels of a wl_shm buffer as the program's image words: the formats a compositor
// copies the screen in, rows bottom up when it says so, and a buffer larger than the logical
// rectangle (an output scaled up) sampled nearest so that the copy keeps the rectangle's size.
#pragma once

#include <cstdint>

#include "forms/geometry.h"
#include "forms/image.h"

namespace wayland {

// How a filled buffer lies in memory.
struct ShmLayout {
    uint32_t format = 0;  // a wl_shm format
    int32_t width = 0, height = 0, stride = 0;
    bool yInvert = false;  // the first row in memory is the bottom one
};

// Whether the program reads buffers of this wl_shm format.
bool readableShmFormat(uint32_t format);

// Draws the whole buffer into the rectangle `to` of `into`, stretched nearest to its size;
// what of `to` lies outside `into` is left out.
void drawShmPixels(const uint8_t* pixels, const ShmLayout& layout, forms::Image& into, const forms::Rect& to);

}  // namespace wayland
