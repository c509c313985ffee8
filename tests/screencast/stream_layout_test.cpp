/*
 * Runs the placing of screen-cast streams on the desktop through a table of streams, monitors and
 * expected places. A position told for a stream is kept unless the known monitors show it to be
 * off them all; the other streams get a free monitor of their size, in the order of the layout and
 * not of the list. When several streams cannot all be placed, the first alone is kept and
 * `firstOnly` says so.
 */
#include "backends/wayland/stream_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using forms::Point;
using forms::Rect;
using wayland::layOutStreams;
using wayland::ToldStream;

constexpr std::optional<Point> kUntold;

struct LayoutCase {
    const char* why;
    std::vector<ToldStream> streams;
    std::vector<Rect> monitors;  // as the X11 side lists them, the primary first
    std::vector<Point> want;     // the kept streams' places, in order
    // True when the other streams are dropped; `want` then holds one place.
    bool firstOnly;
};

TEST(StreamLayout, StreamsWithoutAPositionTakeTheMonitorsOfTheirSize) {
    // `right` and `small` have the same corner, so a case uses one or the other as its second
    // monitor, not both.
    const Rect left{0, 0, 1920, 1080}, right{1920, 0, 1920, 1080}, small{1920, 0, 1280, 1024};
    // In the row with a position beside the monitors, x = 3840 is just past the right monitor's
    // last column, 3839, so stream 1 counts as untold. Stream 2 keeps (1920, 0), and the left
    // monitor at (0, 0) remains for stream 1. This works only if told places are taken before a
    // monitor is given out, as the untold stream comes first.
    const LayoutCase kCases[] = {
        {"KDE's two equal monitors, the right one primary: the layout's order, not the list's",
         {{46, kUntold, 1920, 1080}, {48, kUntold, 1920, 1080}}, {right, left}, {{0, 0}, {1920, 0}}, false},
        {"sizes that differ decide, whatever the streams' order",
         {{46, kUntold, 1280, 1024}, {48, kUntold, 1920, 1080}}, {left, small}, {{1920, 0}, {0, 0}}, false},
        {"monitors stacked: top to bottom",
         {{1, kUntold, 800, 600}, {2, kUntold, 800, 600}}, {{0, 600, 800, 600}, {0, 0, 800, 600}}, {{0, 0}, {0, 600}}, false},
        {"told positions are kept, and their monitors are not given again",
         {{1, Point{0, 0}, 1920, 1080}, {2, kUntold, 1920, 1080}}, {left, right}, {{0, 0}, {1920, 0}}, false},
        {"positions told for every stream need no layout", {{1, Point{5, 6}, 10, 10}, {2, Point{15, 6}, 10, 10}}, {}, {{5, 6}, {15, 6}}, false},
        {"a lone stream that matches no monitor stays at the origin, as nothing overlaps it",
         {{1, kUntold, 3840, 2160}}, {left}, {{0, 0}}, false},
        {"a lone stream on its monitor", {{1, kUntold, 1280, 1024}}, {left, small}, {{1920, 0}}, false},
        {"more streams of a size than monitors of it: the first stream alone",
         {{1, kUntold, 1920, 1080}, {2, kUntold, 1920, 1080}}, {left, small}, {{0, 0}}, true},
        {"a size no monitor has (a scaled output): the first stream alone",
         {{1, kUntold, 1920, 1080}, {2, kUntold, 2560, 1440}}, {left, right}, {{0, 0}}, true},
        {"no layout known: the first stream alone", {{1, kUntold, 1920, 1080}, {2, kUntold, 1920, 1080}}, {}, {{0, 0}}, true},
        {"no size told: the first stream alone", {{1, kUntold, 0, 0}, {2, kUntold, 0, 0}}, {left, right}, {{0, 0}}, true},
        {"a position off every monitor is none: the stream takes the monitor of its size",
         {{1, Point{0, 0}, 1920, 1080}, {2, Point{500'000, 0}, 1920, 1080}}, {left, right}, {{0, 0}, {1920, 0}}, false},
        {"a position beside the monitors, as none: the monitor left for it",
         {{1, Point{3840, 0}, 1920, 1080}, {2, Point{1920, 0}, 1920, 1080}}, {left, right}, {{0, 0}, {1920, 0}}, false},
        {"a position within a monitor is kept", {{1, Point{100, 100}, 800, 600}}, {left}, {{100, 100}}, false},
        {"a position off every monitor and a size no monitor has: the first stream alone, at the origin",
         {{1, Point{-5000, 0}, 2560, 1440}, {2, Point{0, 0}, 1920, 1080}}, {left, right}, {{0, 0}}, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        const wayland::StreamLayout layout = layOutStreams(c.streams, c.monitors);
        EXPECT_EQ(layout.firstOnly, c.firstOnly);
        // Ends the test on a mismatch, since the loop below indexes `places` by the size of
        // `want`.
        ASSERT_EQ(layout.places.size(), c.want.size());
        for (size_t i = 0; i < c.want.size(); ++i) {
            // Places follow the order of the streams given, so index i means the same stream in
            // both; with `firstOnly` that is index 0 alone.
            EXPECT_EQ(layout.places[i].node, c.streams[i].node);
            EXPECT_EQ(layout.places[i].position, c.want[i]);
            EXPECT_EQ(layout.places[i].width, c.streams[i].width);
            // Never two streams on one rectangle.
            for (size_t j = 0; j < i; ++j) EXPECT_NE(layout.places[i].position, layout.places[j].position);
        }
    }
}

}  // namespace
