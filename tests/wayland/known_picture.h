// The picture the Wayland tests put on the desktop, as a function of the desktop's
// coordinates: every pixel of a 4096 x 4096 desktop has a colour of its own, so a view shifted
// by one pixel in any direction, or taken from the wrong output, shows other colours.
// tests/wayland/sway_harness.sh holds the same function in awk (SWAY_KNOWN).
#pragma once

#include <cstdint>

namespace lentix_test {

// 0x00RRGGBB of pixel (x, y) of the desktop.
inline uint32_t knownColour(int x, int y) {
    const uint32_t r = static_cast<uint32_t>(x) & 255, g = static_cast<uint32_t>(y) & 255;
    const uint32_t b = 255 - ((static_cast<uint32_t>(x) >> 8 & 15) + 16 * (static_cast<uint32_t>(y) >> 8 & 15));
    return r << 16 | g << 8 | b;
}

}  // namespace lentix_test
