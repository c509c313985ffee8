// The scale of a monitor from the user's settings, and the monitor of a window.
#include "backends/qt/screen_scales.h"

#include <gtest/gtest.h>

#include <vector>

namespace desktop {
namespace {

struct ScaleCase {
    const char* why;
    ScaleSettings settings;
    size_t index;
    const char* name;
    int32_t scale;
};

TEST(ScreenScales, FirstUsableSettingRoundedToAWholeNumber) {
    const ScaleCase kCases[] = {
        {"nothing set: device pixels", {}, 0, "A", 1},
        {"Qt's factor", {{}, "2", {}, {}}, 0, "A", 2},
        {"a fraction rounds to the nearest", {{}, "1.5", {}, {}}, 0, "A", 2},
        {"a fraction below a half rounds down", {{}, "2.4", {}, {}}, 0, "A", 2},
        {"below 1 is still 1", {{}, "0.4", {}, {}}, 0, "A", 1},
        {"GTK's when Qt's is unset", {{}, {}, "3", {}}, 0, "A", 3},
        {"Qt's before GTK's", {{}, "2", "3", {}}, 0, "A", 2},
        {"Xft.dpi over 96", {{}, {}, {}, "192"}, 0, "A", 2},
        {"Xft.dpi of 144 rounds up", {{}, {}, {}, "144"}, 0, "A", 2},
        {"Xft.dpi of 120 rounds down", {{}, {}, {}, "120"}, 0, "A", 1},
        {"GDK_SCALE before Xft.dpi", {{}, {}, "1", "192"}, 0, "A", 1},
        {"screen list in screen order", {"1;2", "3", {}, {}}, 1, "B", 2},
        {"screen list by name", {"A=1;B=2", "3", {}, {}}, 1, "B", 2},
        {"named first entry for a later screen", {"B=2;A=1", {}, {}, {}}, 0, "A", 1},
        {"spaces around a name and a factor", {" B = 2 ", {}, {}, {}}, 1, "B", 2},
        {"a screen the list leaves out asks the next setting", {"A=1", "3", {}, {}}, 1, "B", 3},
        {"a list shorter than the screens", {"2", {}, {}, "192"}, 1, "B", 2},
        {"not a number", {{}, "two", "3", {}}, 0, "A", 3},
        {"a number with a tail", {{}, "2x", {}, {}}, 0, "A", 1},
        {"empty", {{}, "", "2", {}}, 0, "A", 2},
        {"not finite", {{}, "inf", {}, "nan"}, 0, "A", 1},
        {"out of range", {{}, "1e999", "2", {}}, 0, "A", 2},
        {"zero", {{}, "0", "2", {}}, 0, "A", 2},
        {"negative", {{}, "-2", "2", {}}, 0, "A", 2},
        {"absurdly large", {{}, "9", "2", {}}, 0, "A", 2},
        {"the largest taken", {{}, "8", {}, {}}, 0, "A", 8},
        {"an absurd screen entry asks the next setting", {"A=100", "2", {}, {}}, 0, "A", 2},
        {"Xft.dpi absurd", {{}, {}, {}, "10000"}, 0, "A", 1},
        {"Xft.dpi no number", {{}, {}, {}, "high"}, 0, "A", 1},
    };
    for (const ScaleCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(scaleOf(c.settings, c.index, c.name), c.scale);
    }
}

TEST(ScreenScales, XftDpiFromTheResourceDatabase) {
    EXPECT_EQ(xftDpiOf("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n"), "192");
    EXPECT_EQ(xftDpiOf("Xft.dpi:\t96\nXft.dpi: 144"), "144");  // the later line wins
    EXPECT_EQ(xftDpiOf("Xft.dpi:\t120"), "120");                 // no line end
    EXPECT_EQ(xftDpiOf("Xft.dpiX:\t192\n*dpi:\t192\n"), std::nullopt);
    EXPECT_EQ(xftDpiOf(""), std::nullopt);
}

TEST(ScreenScales, MonitorHoldingTheWindowsCentreElseTheNearest) {
    const std::vector<forms::Rect> monitors{{0, 0, 1920, 2160}, {1920, 0, 1920, 2160}};
    struct MonitorCase {
        const char* why;
        forms::Rect window;
        std::optional<size_t> monitor;
    };
    const MonitorCase kCases[] = {
        {"wholly on the first", {100, 100, 600, 308}, 0},
        {"across, centre on the second", {1700, 100, 600, 308}, 1},
        {"across, centre on the first", {1500, 100, 600, 308}, 0},
        {"centre on the last column of the first", {1619, 0, 600, 308}, 0},
        {"centre on the first column of the second", {1620, 0, 600, 308}, 1},
        {"off the right edge: the nearest", {5000, 100, 600, 308}, 1},
        {"above the first: the nearest", {10, -900, 600, 308}, 0},
        {"at the end of the range: the nearest, not wrapped round", {INT32_MAX, INT32_MAX, 600, 308}, 1},
        {"at the start of the range", {INT32_MIN, INT32_MIN, 600, 308}, 0},
    };
    for (const MonitorCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(monitorOf(monitors, c.window), c.monitor);
    }
    EXPECT_EQ(monitorOf({}, {0, 0, 10, 10}), std::nullopt);
}

}  // namespace
}  // namespace desktop
