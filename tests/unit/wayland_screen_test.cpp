/*
 * Runs WaylandScreen against a fake capture of the simulated desktop, with pointer sources the
 * test sets by hand. The fixture's route() supplies a start that hands out a FakeCapture, refuses,
 * or first waits as the test decides; begin() and askAgain() on the screen lead to that start.
 * Each turn then goes the same way: set the sources, call newTurn(), and ask for the position, the
 * pixel or the view. The recorded reads show how often the capture was asked and for which
 * rectangle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sim/sim_platform.h"
#include "backends/wayland/wayland_screen.h"

using forms::Point;
using forms::Rect;
using forms::rgb;
using wayland::Capture;
using wayland::PointerSource;
using wayland::Route;
using wayland::WaylandScreen;

namespace {

// A capture route over the sim desktop's pixels, which counts its reads and may end.
class FakeCapture final : public Capture {
public:
    explicit FakeCapture(sim::Desktop& desktop) : desktop_(desktop) {}
    bool copy(const Rect& from, forms::Image& into) override {
        // Recorded before the check for the end, so reads that fail count too.
        reads.push_back(from);
        // `into` is left as it was, so the black view expected after a route's end is not made
        // here.
        if (ended) return false;
        desktop_.copy(from, into);
        return true;
    }
    std::vector<Rect> monitors() override { return desktop_.monitors(); }
    std::optional<Point> pointer() override { return cursor; }

    std::vector<Rect> reads;
    // Empty means that the capture reports no pointer, and the route's sources are asked instead.
    std::optional<Point> cursor;
    bool ended = false;

private:
    // Not owned: the desktop has to outlive the capture.
    sim::Desktop& desktop_;
};

struct FixedPointer final : PointerSource {
    std::optional<Point> at;
    std::optional<Point> pointer() override { return at; }
};

class WaylandScreenTest : public ::testing::Test {
protected:
    WaylandScreenTest() {
        // Both coordinates stay below 256, so red and green give back x and y, and a wrong pixel
        // tells where it was read.
        desktop.addScreen({0, 0, 200, 100});
        for (int32_t x = 0; x < 200; ++x)
            for (int32_t y = 0; y < 100; ++y) desktop.setPixel({x, y}, rgb(x, y, 7));
    }
    // A route whose capture this test keeps hold of; `refusal` is the sentence of a refused
    // start. `waiting`, when set, runs as the start waits for the user's answer (the event
    // loop's ticks and clicks) and says whether the start is then given up.
    Route route(std::string refusal = {}) {
        Route r;
        // Runs long after route() has returned, so `refusal` is captured by copy; `this` stays
        // valid because the fixture outlives the screen made in the test.
        r.start = [this, refusal](std::string& why, const wayland::Patience& patience) -> std::unique_ptr<Capture> {
            // Counted first, so that starts which are refused or given up are included.
            ++starts;
            if (waiting && waiting(patience)) {
                why = "No answer.";
                return nullptr;
            }
            if (!refusal.empty()) {
                why = refusal;
                return nullptr;
            }
            auto c = std::make_unique<FakeCapture>(desktop);
            // The screen gets the ownership; this pointer only lets the test change the capture it
            // holds. A later start replaces it with the new capture.
            capture = c.get();
            return c;
        };
        // The order is the order of preference, and the sources are the fixture's own, so a test
        // can change them after the route has been moved into the screen.
        r.pointers = {&first, &second};
        return r;
    }
    sim::Desktop desktop;
    FakeCapture* capture = nullptr;
    FixedPointer first, second;
    int starts = 0;
    std::function<bool(const wayland::Patience&)> waiting;
};

}  // namespace

TEST_F(WaylandScreenTest, ThePointerComesFromTheCaptureThenTheSourcesInOrderAndElseStaysPut) {
    WaylandScreen screen(route(), desktop);
    screen.begin();
    second.at = Point{5, 6};
    EXPECT_EQ(screen.cursorPos(), (Point{5, 6}));
    first.at = Point{7, 8};
    screen.newTurn();
    EXPECT_EQ(screen.cursorPos(), (Point{7, 8}));
    capture->cursor = Point{9, 10};
    screen.newTurn();
    EXPECT_EQ(screen.cursorPos(), (Point{9, 10}));
    capture->cursor.reset();
    first.at.reset();
    second.at.reset();
    screen.newTurn();
    EXPECT_EQ(screen.cursorPos(), (Point{9, 10})) << "between reports the pointer stays where it was";

    // Pick mode's keys move the point looked at, until the pointer itself moves.
    screen.moveTo({50, 60});
    EXPECT_EQ(screen.cursorPos(), (Point{50, 60}));
    // No source reports anything in this turn, so the moved point has to survive it.
    screen.newTurn();
    EXPECT_EQ(screen.cursorPos(), (Point{50, 60}));
    first.at = Point{1, 2};
    screen.newTurn();
    EXPECT_EQ(screen.cursorPos(), (Point{1, 2}));
}

TEST_F(WaylandScreenTest, APointerOffEveryMonitorIsNoPointer) {
    WaylandScreen screen(route(), desktop);
    screen.begin();
    // The cases share one screen and run in order: the last expects the (13, 14) that the third
    // left behind. The monitor covers x from 0 to 199 and y from 0 to 99, so 200, 100 and -1 are
    // the first coordinates outside.
    struct Case {
        const char* why;
        std::optional<Point> capture, first, second;
        Point want;
    };
    // The desktop is one monitor of 200 x 100.
    const Case kCases[] = {
        {"the capture's on the monitor", Point{9, 10}, Point{1, 1}, std::nullopt, {9, 10}},
        {"the capture's right of it: the next source's", Point{200, 10}, Point{11, 12}, std::nullopt, {11, 12}},
        {"a compositor's answer below it: the next source's", std::nullopt, Point{5, 100}, Point{13, 14}, {13, 14}},
        {"far off but within reach, from every source: where the pointer was", Point{-999'999, 0}, Point{999'999, 999'999},
         Point{150, -1}, {13, 14}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        capture->cursor = c.capture;
        first.at = c.first;
        second.at = c.second;
        screen.newTurn();
        EXPECT_EQ(screen.cursorPos(), c.want);
    }
}

TEST_F(WaylandScreenTest, ThePixelAndTheViewAroundThePointerAreOneCaptureMovingOrNot) {
    WaylandScreen screen(route(), desktop);
    screen.begin();
    forms::Image view;
    // One turn as a viewer makes it: the pixel first, then a 9 x 5 view with the pointer in its
    // middle, at (4, 2).
    const auto tick = [&](Point p) {
        first.at = p;
        screen.newTurn();
        const Point at = screen.cursorPos();
        const std::optional<forms::Colour> under = screen.pixel(at);
        screen.copy({at.x - 4, at.y - 2, 9, 5}, view);
        return under;
    };
    EXPECT_EQ(tick({20, 30}), rgb(20, 30, 7));
    EXPECT_EQ(capture->reads.size(), 2u) << "the first tick has no view to read ahead";
    capture->reads.clear();

    EXPECT_EQ(tick({25, 32}), rgb(25, 32, 7));
    // The pixel's read already takes the rectangle the view will want, the last view's shape moved
    // with the pointer: (25 - 4, 32 - 2) is (21, 30). The copy that follows causes no second read.
    EXPECT_EQ(capture->reads, (std::vector<Rect>{{21, 30, 9, 5}}));
    EXPECT_EQ(view.pixel(0, 0), rgb(21, 30, 7));
    EXPECT_EQ(view.pixel(8, 4), rgb(29, 34, 7));

    // At rest the pixel is read with the last view, also on the ticks that copy no view, so
    // that the capture is asked for one rectangle only.
    capture->reads.clear();
    EXPECT_EQ(tick({25, 32}), rgb(25, 32, 7));
    first.at = Point{25, 32};
    screen.newTurn();
    EXPECT_EQ(screen.pixel(screen.cursorPos()), rgb(25, 32, 7));
    EXPECT_EQ(capture->reads, (std::vector<Rect>{{21, 30, 9, 5}, {21, 30, 9, 5}}));
    EXPECT_EQ(view.pixel(4, 2), rgb(25, 32, 7));

    // A view that does not hold the pointer, and a point other than the pointer's, are no
    // reason to read more than the pixel.
    screen.copy({100, 50, 9, 5}, view);
    // Cleared after the copy above, so only the single pixels' reads are left to compare.
    capture->reads.clear();
    screen.newTurn();
    EXPECT_EQ(screen.pixel(screen.cursorPos()), rgb(25, 32, 7));
    EXPECT_EQ(screen.pixel({60, 70}), rgb(60, 70, 7));
    EXPECT_EQ(capture->reads, (std::vector<Rect>{{25, 32, 1, 1}, {60, 70, 1, 1}}));

    EXPECT_EQ(screen.pixel({250, 50}), std::nullopt) << "off every monitor";
}

TEST_F(WaylandScreenTest, AnEndedRouteGoesBlackIsToldOnceAndStartsAgainWhenAsked) {
    WaylandScreen screen(route(), desktop);
    screen.begin();
    // As these tests use the flags, the first is set while a capture works, the second before a
    // start, after one has failed or ended and when a wait is overdue, the third when the route
    // can pick once, and the fourth while a start waits.
    EXPECT_EQ(screen.access(), (platform::ScreenAccess{true, false, false}));
    // The screen is not told of this; it finds out when the next copy fails.
    capture->ended = true;
    forms::Image view;
    screen.copy({10, 10, 3, 2}, view);
    EXPECT_EQ(view.width(), 3);
    EXPECT_EQ(view.pixel(2, 1), 0u);
    EXPECT_EQ(screen.access(), (platform::ScreenAccess{false, true, false}));
    EXPECT_NE(screen.takeNotice().find("Share the Screen Again"), std::string::npos);
    EXPECT_EQ(screen.takeNotice(), "");
    EXPECT_EQ(screen.pixel({10, 10}), std::nullopt);

    screen.askAgain();
    // The new start runs within askAgain(), with no second begin().
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(screen.access(), (platform::ScreenAccess{true, false, false}));
    screen.copy({10, 10, 3, 2}, view);
    EXPECT_EQ(view.pixel(2, 1), rgb(12, 11, 7));
}

TEST_F(WaylandScreenTest, ARefusedStartTellsWhyAfterTheRoutesNoticeAndOffersTheDesktopsPick) {
    Route r = route("The screen was not shared.");
    r.notice = "Pick mode only.";
    r.pickOnce = [] { return std::optional<forms::Colour>(rgb(1, 2, 3)); };
    WaylandScreen screen(std::move(r), desktop);
    screen.begin();
    EXPECT_EQ(screen.access(), (platform::ScreenAccess{false, true, true}));
    EXPECT_EQ(screen.takeNotice(), "Pick mode only.\n\nThe screen was not shared.");
    EXPECT_EQ(screen.pickOnce(), rgb(1, 2, 3));
    EXPECT_EQ(screen.monitors(), desktop.monitors()) << "the X11 side's monitors stand in";
}

TEST_F(WaylandScreenTest, AStartWaitsWithABlackViewIsToldAfterAMinuteAndIsMadeAgainWhenAsked) {
    WaylandScreen screen(route(), desktop);
    EXPECT_EQ(starts, 0) << "the start waits for the event loop";
    EXPECT_EQ(screen.access(), (platform::ScreenAccess{false, true, false, false}));

    const platform::ScreenAccess waitingOnly{false, false, false, true};
    // Called from inside begin(), while the start is still under way, so the screen has to answer
    // these calls in the middle of its own start.
    waiting = [&](const wayland::Patience& patience) {
        // The second start does not wait: it goes straight on to a working capture.
        if (starts > 1) return false;
        forms::Image view;
        screen.copy({0, 0, 4, 4}, view);
        EXPECT_EQ(view.pixel(2, 2), rgb(0, 0, 0)) << "black while the desktop has not answered";
        EXPECT_EQ(screen.access(), waitingOnly) << "the user's dialog has no deadline";
        screen.askAgain();
        EXPECT_FALSE(patience.abandoned()) << "nothing to ask again before the minute";
        EXPECT_EQ(screen.takeNotice(), "");

        // Stands in for the clock, so the test does not last a minute.
        patience.overdue();
        EXPECT_NE(screen.takeNotice().find("has not answered for a minute"), std::string::npos);
        EXPECT_EQ(screen.access(), (platform::ScreenAccess{false, true, false, true}));
        screen.askAgain();
        // Asking again only marks the wait as abandoned; the start itself has to notice and
        // return, as the `return true` below makes it do.
        EXPECT_TRUE(patience.abandoned());
        EXPECT_EQ(screen.access(), waitingOnly) << "asked again once";
        return true;
    };
    screen.begin();
    EXPECT_EQ(starts, 2) << "the start given up is made again";
    EXPECT_EQ(screen.access(), (platform::ScreenAccess{true, false, false, false}));
    // The reason "No answer." set by the first start must not show up here.
    EXPECT_EQ(screen.takeNotice(), "") << "the start given up tells nothing";
}
