#include <gtest/gtest.h>

#include "support/sim_run.h"

using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

// A started program with a horizontal track of 100 pixels from left 20, at 100 %.
struct WheelRun {
    WheelRun() {
        TestSkin skin;
        skin.set("Window", "NormalSize", "130,80");
        skin.set("General", "Slider", "20,25,100,0,0,0,0,0,3,4");
        skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
        EXPECT_FALSE(run.start());
    }
    // Turns the wheel over the main window, `dx`, `dy` from its corner.
    void wheel(int32_t notches, int32_t dx = 60, int32_t dy = 60) {
        const forms::Rect& at = run.app().frmMain.pixelBounds();
        run.sim().pointer.wheel({at.x + dx, at.y + dy}, notches);
    }
    float knob() { return run.app().frmMain.picSlider.left(); }
    std::string caption() { return run.app().frmMain.lblZoom.caption(); }
    float zoom() { return run.app().defs.ZoomFactor; }
    SimRun run;
};

}  // namespace

TEST(WheelZoom, EachNotchIsOneStepUpToZoomInBoundedAtBothEnds) {
    struct Step { int32_t notches; const char* caption; float zoom; float knob; };
    // The knob stands where the slider puts it for each step: floor(100 x percent) from 20.
    const Step kSteps[] = {
        {1, "110%", 1.1f, 31},    // 0.11 as a float lies below 0.11: the step is still 11
        {18, "290%", 2.9f, 49},   // and 0.29's too
        {-1, "280%", 2.8f, 48},
        {72, "1000%", 10.0f, 120},
        {1, "1000%", 10.0f, 120},  // the top end holds
        {-98, "20%", 0.2f, 22},
        {-1, "10%", 0.1f, 21},
        {-5, "10%", 0.1f, 21},     // the bottom end holds
        {4, "50%", 0.5f, 25},
    };
    WheelRun w;
    EXPECT_EQ(w.caption(), "100%");
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.caption);
        w.wheel(s.notches);
        EXPECT_EQ(w.caption(), s.caption);
        EXPECT_EQ(w.zoom(), s.zoom);
        EXPECT_EQ(w.knob(), s.knob);
    }
}

TEST(WheelZoom, TheWholeWindowZoomsAndTheViewFollowsAtTheNextTick) {
    WheelRun w;
    w.run.ticks(1);
    // Over the view, over the knob and over the bare window alike.
    const forms::PictureBox& view = w.run.app().frmMain.picZoom;
    w.wheel(1, static_cast<int32_t>(view.left()) + 1, static_cast<int32_t>(view.top()) + 1);
    w.wheel(1, 21, 26);
    w.wheel(1, 1, 70);
    EXPECT_EQ(w.caption(), "130%");
    EXPECT_EQ(w.run.app().defs.LastMouseX, -100) << "the next tick redraws";
    w.run.ticks(1);
    EXPECT_NE(w.run.app().defs.LastMouseX, -100);

    // Not while a dialog holds the window, nor from elsewhere on the desktop.
    w.run.app().frmMain.setEnabled(false);
    w.wheel(1);
    w.run.app().frmMain.setEnabled(true);
    const forms::Rect& at = w.run.app().frmMain.pixelBounds();
    w.run.sim().pointer.wheel({at.right() + 5, at.y}, 1);
    EXPECT_EQ(w.caption(), "130%");
}
