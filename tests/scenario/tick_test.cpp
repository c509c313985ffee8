/*
 * Steps the program's timer over a simulated desktop and checks what a tick does to the readouts,
 * the magnified view and the toggles. SetUp starts the program; a test then changes pixels or the
 * cursor, runs ticks and reads the controls. Redrawing depends on two shared values: RedrawElapsed
 * grows by 50 with a tick at rest and returns to 0 on a redraw, and LastMouseX holds the column
 * last drawn, or -100 to force a redraw. Tests on timing therefore use up the forced first redraw
 * before they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "magnifier/modLentix.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

// A started program over a desktop of one colour, with the cursor resting at (100, 100).
class Tick : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        run.sim().desktop.setCursor({100, 100});
        ASSERT_FALSE(run.start());
    }
    FrmMain& f() { return run.app().frmMain; }
    // Reads the picture drawn for the view, not the desktop, so a new desktop colour appears here
    // only after a redraw.
    forms::Colour viewCentre() { return *f().picZoom.image().pixel(7, 5); }
    SimRun run;
};

// What a form asks its window to show again.
struct RepaintLog : forms::FormView {
    std::vector<forms::Rect> areas;
    // Looks for exactly this rectangle. A repaint of a larger area that covers it does not count.
    bool has(const forms::Rect& r) const { return std::find(areas.begin(), areas.end(), r) != areas.end(); }
    void geometryChanged() override {}
    void visibilityChanged() override {}
    void invalidate(const forms::Rect& area) override { areas.push_back(area); }
    bool regionChanged() override { return true; }
    void attributesChanged() override {}
    const forms::MenuItem* popupMenu(const forms::Menu&) override { return nullptr; }
};

}  // namespace

TEST_F(Tick, ReadoutsShowTheCursorAndTheColourUnderIt) {
    struct Case { const char* why; forms::Point at; forms::Colour colour; const char *x, *y, *r, *g, *b, *html; };
    const Case kCases[] = {
        {"black", {0, 0}, rgb(0, 0, 0), "0", "0", "0", "0", "0", "#000000"},
        {"channels below 16 take two digits", {5, 6}, rgb(12, 11, 10), "5", "6", "12", "11", "10", "#0C0B0A"},
        {"orange", {639, 479}, rgb(255, 128, 0), "639", "479", "255", "128", "0", "#FF8000"},
        {"left of and above the primary screen", {-12, -3}, rgb(1, 2, 3), "-12", "-3", "1", "2", "3", "#010203"},
    };
    // Without this screen the desktop would have no point at (-12, -3) for the last case.
    run.sim().desktop.addScreen({-640, -480, 640, 480});
    // Off the points of the table, since the window's own pixels are never read.
    f().setLeft(200 * 15);
    // 200 times 15 twips is 200 pixels, so the 40 by 30 window covers 200 to 240 across and 200 to
    // 230 down, clear of all four points.
    f().setTop(200 * 15);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        run.sim().desktop.setPixel(c.at, c.colour);
        run.sim().desktop.setCursor(c.at);
        run.ticks(1);
        EXPECT_EQ(f().lblMouseX.caption(), c.x);
        EXPECT_EQ(f().lblMouseY.caption(), c.y);
        EXPECT_EQ(f().picColor.backColour(), c.colour);
        EXPECT_EQ(f().lblRed.caption(), c.r);
        EXPECT_EQ(f().lblGreen.caption(), c.g);
        EXPECT_EQ(f().lblBlue.caption(), c.b);
        EXPECT_EQ(f().lblHTML.caption(), c.html);
    }
}

TEST_F(Tick, APixelThatCannotBeReadShowsNoFalseColour) {
    // The first tick reads a known colour, so the test can tell a swatch that keeps it from one
    // that was reset.
    run.sim().desktop.setPixel({100, 100}, rgb(9, 8, 7));
    run.ticks(1);
    run.sim().desktop.setUnreadable(true);
    run.ticks(1);
    EXPECT_EQ(f().lblHTML.caption(), "-");
    EXPECT_EQ(f().lblRed.caption(), "-");
    EXPECT_EQ(f().picColor.backColour(), rgb(9, 8, 7)) << "the swatch keeps the last colour read";
    EXPECT_EQ(f().lblMouseX.caption(), "100") << "the program keeps running";
}

TEST_F(Tick, AtRestTheViewIsRedrawnEveryFifthTick) {
    run.ticks(1);  // the first tick always redraws (the slider asked for it)
    EXPECT_EQ(f().RedrawElapsed, 0);
    run.sim().desktop.fillRect({0, 0, 640, 480}, rgb(200, 0, 0));
    // Each tick adds 50 ms. The four values stay below 250, and the fifth tick reaches it, redraws
    // and sets the count back to 0.
    for (int32_t expected : {50, 100, 150, 200}) {
        run.ticks(1);
        EXPECT_EQ(f().RedrawElapsed, expected);
        EXPECT_NE(viewCentre(), rgb(200, 0, 0)) << "no redraw while the cursor rests";
    }
    run.ticks(1);
    EXPECT_EQ(f().RedrawElapsed, 0);
    EXPECT_EQ(viewCentre(), rgb(200, 0, 0)) << "redrawn within 250 ms";
}

TEST_F(Tick, AtRestOnlyWhatChangedIsShownAgain) {
    // Uses up the forced redraw before the log is attached, so that it is not recorded.
    run.ticks(1);
    RepaintLog log;
    f().attach(&log);
    // Ten ticks are two full periods of 250 ms. The count ends at 0, so the view is next due on
    // the fifth tick from here: one below, then four more.
    run.ticks(10);
    EXPECT_TRUE(log.areas.empty()) << "two redraws of the same view, the same readouts: nothing to show again";

    run.sim().desktop.fillRect({0, 0, 640, 480}, rgb(200, 0, 0));
    run.ticks(1);
    EXPECT_TRUE(log.has(f().picColor.pixelRect())) << "the swatch shows the new colour at once";
    EXPECT_TRUE(log.has(f().lblRed.pixelRect()));
    EXPECT_FALSE(log.has(f().lblMouseX.pixelRect())) << "the cursor did not move";
    EXPECT_FALSE(log.has(f().picZoom.pixelRect())) << "the view waits for its 250 ms";
    run.ticks(4);
    EXPECT_TRUE(log.has(f().picZoom.pixelRect())) << "the redrawn view differs, so it is shown";
    // The log is local and is destroyed before the fixture's form, so the form must let go of it
    // first.
    f().attach(nullptr);
}

TEST_F(Tick, AOnePixelMoveRedrawsAtOnce) {
    run.ticks(2);
    EXPECT_EQ(f().RedrawElapsed, 50);
    // The first step changes only the column, the second only the row. LastMouseX is 101 after
    // both, so the second redraw must have been caused by the row.
    for (forms::Point to : {forms::Point{101, 100}, forms::Point{101, 101}}) {
        run.sim().desktop.setPixel(to, rgb(0, 0, 250));
        run.sim().desktop.setCursor(to);
        run.ticks(1);
        EXPECT_EQ(f().RedrawElapsed, 0);
        EXPECT_EQ(viewCentre(), rgb(0, 0, 250));
        EXPECT_EQ(run.app().defs.LastMouseX, 101);
    }
}

TEST_F(Tick, TheSliderForcesARedrawThroughMinus100) {
    run.ticks(2);
    DoSlider(run.app(), 0.5f);
    // No cursor column here equals -100, so the next tick sees a move and redraws at the new zoom.
    EXPECT_EQ(run.app().defs.LastMouseX, -100);
    run.ticks(1);
    EXPECT_EQ(f().RedrawElapsed, 0) << "redrawn although the cursor did not move";
    EXPECT_EQ(run.app().defs.LastMouseX, 100);
}

TEST_F(Tick, WhileMinimizedTicksChangeNothing) {
    run.ticks(2);
    f().setWindowState(forms::WindowState::Minimized);
    run.sim().desktop.setCursor({3, 4});
    // At rest, ten ticks would bring two redraws, and the cursor has moved as well. Minimized, the
    // captions, the count and the last column all stay as they were.
    run.ticks(10);
    EXPECT_EQ(f().lblMouseX.caption(), "100");
    EXPECT_EQ(f().RedrawElapsed, 50);
    EXPECT_EQ(run.app().defs.LastMouseX, 100);
}

TEST_F(Tick, SetTogglesAreRepaintedInTheirHoverLook) {
    const forms::Rect grid = f().lblGrid.pixelRect(), onTop = f().lblOnTop.pixelRect();
    // Samples one pixel inside the element's corner on the form's own surface, where the skin's
    // normal and hover pictures are painted.
    const auto look = [&](const forms::Rect& r) { return *f().surface().pixel(r.x + 1, r.y + 1); };
    run.ticks(1);
    EXPECT_EQ(look(grid), rgb(50, 60, 70));
    // The flag is set directly, without a click, so the change of look has to come from the tick.
    run.app().defs.GridFlag = forms::vbTrue;
    run.ticks(1);
    EXPECT_EQ(look(grid), rgb(250, 200, 0));
    EXPECT_EQ(look(onTop), rgb(50, 60, 70)) << "a toggle that is off keeps its normal look";
    run.app().defs.OnTopFlag = forms::vbTrue;
    run.ticks(1);
    EXPECT_EQ(look(onTop), rgb(250, 200, 0));
}
