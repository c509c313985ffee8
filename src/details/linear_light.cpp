#include "details/linear_light.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// WCAG 2 gives 0.03928 as the end of the sRGB curve's linear part, where IEC 61966-2-1 has
// 0.04045. No 8-bit value lies between the two (10/255 is 0.0392, 11/255 0.0431), so for
// the colours a screen shows both give the same light; WCAG's own number is used.
double decoded(uint32_t value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

const std::array<double, 256> kLinear = [] {
    std::array<double, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) t[i] = decoded(i);
    return t;
}();

}  // namespace

double LinearOf(uint32_t value) { return kLinear[value & 0xFF]; }

uint32_t EncodedOf(double light) {
    const double l = std::clamp(light, 0.0, 1.0);
    const double v = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return static_cast<uint32_t>(std::lround(v * 255.0));
}
