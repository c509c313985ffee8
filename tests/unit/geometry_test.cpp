/*
 * Checks rectangles and points at the ends of the 32-bit range, where plain sums of place and size
 * would overflow, and then the two tests a point can be put to: whether its coordinates are within
 * reach, and whether it lies on a monitor.
 */
#include <gtest/gtest.h>

#include <vector>

#include "forms/geometry.h"

using forms::Point;
using forms::Rect;

TEST(Geometry, EdgesAndCentresOfRectanglesAtTheEndsOfTheRange) {
    // The right edge would be INT32_MAX + 90, so it is held at INT32_MAX; the bottom has room and
    // stays exact.
    const Rect far{INT32_MAX - 10, INT32_MIN, 100, 100};
    EXPECT_EQ(far.right(), INT32_MAX);
    EXPECT_EQ(far.bottom(), INT32_MIN + 100);
    EXPECT_EQ(far.centre(), (Point{INT32_MAX, INT32_MIN + 50}));
    EXPECT_TRUE(far.contains({INT32_MAX - 1, INT32_MIN}));

    const Rect huge{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    EXPECT_EQ(huge.centre(), (Point{INT32_MAX, INT32_MAX}));
    EXPECT_TRUE(huge.intersected({0, 0, 100, 100}).empty());

    // Spans wider than 32 bits are held at the widest.
    const Rect low{INT32_MIN, INT32_MIN, 10, 10};
    const Rect high{INT32_MAX - 10, INT32_MAX - 10, 10, 10};
    EXPECT_EQ(low.united(high), (Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}));
    // Both right edges are held at INT32_MAX, so the overlap is 5 wide, not the 95 that unheld
    // sums would give.
    EXPECT_EQ(far.intersected({INT32_MAX - 5, INT32_MIN, 100, 10}), (Rect{INT32_MAX - 5, INT32_MIN, 5, 10}));
}

TEST(Geometry, PlacesWithinReach) {
    // The limit itself is still within reach, on either side of zero. INT32_MIN is worth its own
    // check because its absolute value does not fit in 32 bits.
    EXPECT_TRUE(forms::withinReach({1'000'000, -1'000'000}));
    EXPECT_FALSE(forms::withinReach({1'000'001, 0}));
    EXPECT_FALSE(forms::withinReach({0, INT32_MIN}));
}

TEST(Geometry, APlaceFromOutsideIsOneOnlyOnAMonitor) {
    const std::vector<Rect> twoMonitors{{0, 0, 1920, 1080}, {-1280, 56, 1280, 1024}};
    struct Case {
        const char* why;
        Point p;
        std::vector<Rect> monitors;
        bool placed;
    };
    // Right and bottom edges lie outside: the left monitor ends at 56 + 1024 = 1080, so 1079 is
    // its last row. With monitors known, a point must be on one and within reach; with none, reach
    // alone decides.
    const Case kCases[] = {
        {"on the primary monitor", {10, 10}, twoMonitors, true},
        {"on the one left of it", {-1280, 1079}, twoMonitors, true},
        {"right of every monitor, within reach", {1920, 10}, twoMonitors, false},
        {"in the gap above the left monitor", {-10, 10}, twoMonitors, false},
        {"far off, within reach", {999'999, -999'999}, twoMonitors, false},
        {"no monitor known: within reach is a place", {999'999, -999'999}, {}, true},
        {"no monitor known, beyond reach", {1'000'001, 0}, {}, false},
        {"on a monitor that reaches beyond reach, beyond it", {1'000'001, 0}, {{0, 0, INT32_MAX, 10}}, false},
    };
    for (const Case& c : kCases) EXPECT_EQ(forms::onSomeMonitor(c.p, c.monitors), c.placed) << c.why;
}
