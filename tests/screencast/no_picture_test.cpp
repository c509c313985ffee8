#include "backends/wayland/no_picture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using forms::Image;
using forms::Rect;

// Black, as the view holds it.
constexpr uint32_t kUntouched = 0xFF000000;

// The word at a desktop point of a view over `from`.
uint32_t at(const Image& view, const Rect& from, int32_t x, int32_t y) { return view.row(y - from.y)[x - from.x]; }

TEST(NoPicture, TheHatchCoversTheMonitorAloneAndStandsStillWhileTheViewMoves) {
    const Rect monitor{-100, 0, 200, 100};
    const Rect views[] = {{-120, -10, 60, 40}, {-117, -7, 60, 40}, {80, 80, 50, 50}};
    Image first;
    for (const Rect& from : views) {
        Image view(from.w, from.h, 0);
        wayland::hatchNoPicture(monitor, from, view);
        std::set<uint32_t> hatch;
        for (int32_t y = from.y; y < from.bottom(); ++y)
            for (int32_t x = from.x; x < from.right(); ++x) {
                const uint32_t word = at(view, from, x, y);
                if (!monitor.contains({x, y})) {
                    EXPECT_EQ(word, kUntouched) << "off the monitor at " << x << "," << y;
                    continue;
                }
                hatch.insert(word);
                // The same desktop point shows the same in every view, left of the origin too.
                if (from == views[1] && views[0].contains({x, y})) {
                    EXPECT_EQ(word, at(first, views[0], x, y)) << x << "," << y;
                }
            }
        EXPECT_EQ(hatch.size(), 2u) << "stripes on a ground";
        if (from == views[0]) first = view;
    }
}

}  // namespace
