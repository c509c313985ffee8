// Where a window goes when a new scale changes its size on its monitor.
#include "forms/rescaled_place.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

// The right half of a 4K screen, as a second monitor of scale 2 beside a first one.
constexpr Rect kRight{1920, 0, 1920, 2160};

struct PlaceCase {
    const char* why;
    Rect before;
    // The new size; x and y below are the corner expected for it. Coordinates span the whole
    // desktop, so a monitor's left edge need not be 0 and may be negative.
    int32_t width, height;
    Rect monitor;
    int32_t x, y;
};

TEST(RescaledPlace, TheNearerEdgesStayPutAndTheWindowStaysWhole) {
    // kRight spans x 1920 to 3840. A window at 3500, 300 wide, ends at 3800: 40 from the right and
    // 1580 from the left, so 3800 stays and x becomes 3800 - 600 = 3200. One at 3700 ends at 4000;
    // keeping that edge would give 3400, so it is pushed back to 3840 - 600 = 3240. In the tie the
    // gaps are 810 on both sides and 300 above and below, and left and top win.
    const PlaceCase kCases[] = {
        {"in the top-left part it grows right and down", {2400, 300, 300, 154}, 600, 308, kRight, 2400, 300},
        {"dropped near the right edge it grows to the left", {3500, 300, 300, 154}, 600, 308, kRight, 3200, 300},
        {"near the bottom it grows upwards", {2400, 1950, 300, 154}, 600, 308, kRight, 2400, 1796},
        {"in the bottom-right corner both ways", {3540, 2006, 300, 154}, 600, 308, kRight, 3240, 1852},
        {"shrinking, the right edge it was near stays put", {3200, 300, 600, 308}, 300, 154, kRight, 3500, 300},
        {"equally near both edges, the left one stays", {2730, 300, 300, 154}, 600, 308, {1920, 0, 1920, 754}, 2730, 300},
        {"hanging over the right edge it comes whole onto the monitor", {3700, 300, 300, 154}, 600, 308, kRight, 3240, 300},
        {"hanging over the left edge it comes whole onto the monitor", {1850, 300, 300, 154}, 600, 308, kRight, 1920, 300},
        {"above the top edge it comes down onto the monitor", {2400, -40, 300, 154}, 600, 308, kRight, 2400, 0},
        {"too large for the monitor: its top-left corner is the monitor's", {100, 100, 300, 154}, 1200, 616,
         {0, 0, 800, 600}, 0, 0},
        {"a monitor left of and above the primary one", {-400, -300, 300, 154}, 600, 308, {-1920, -1080, 1920, 1080},
         -700, -454},
        {"the same size: it stays where it is", {3000, 500, 600, 308}, 600, 308, kRight, 3000, 500},
    };
    for (const PlaceCase& c : kCases) {
        SCOPED_TRACE(c.why);
        const Rect to = rescaledPlace(c.before, c.width, c.height, c.monitor);
        EXPECT_EQ(to, (Rect{c.x, c.y, c.width, c.height}));
        // Whole on the monitor wherever it fits.
        if (c.width <= c.monitor.w && c.height <= c.monitor.h) {
            // The intersection equals the rectangle just when no part of it sticks out.
            EXPECT_EQ(to.intersected(c.monitor), to);
        }
    }
}

}  // namespace
}  // namespace forms
