/*
 * Drives the zoom of a simulated program with wheel notches, menu choices and stored settings,
 * then checks it by the label, the zoom factor and the slider's knob. WheelRun writes a skin,
 * starts the program and turns the wheel at places relative to the main window. Zoom and settings
 * carry over from one action to the next within a test, so the order of the steps matters. The
 * parsing of a stored zoom is checked directly, without a running program.
 */
#include <gtest/gtest.h>

#include "app/modMain.h"
#include "forms/mouse.h"
#include "picker/picker_state.h"
#include "picker/wheel_zoom.h"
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
        // The skin has to be on disk before the start, which returns true when it fails. The check
        // is an EXPECT because an ASSERT cannot return from a constructor.
        skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
        EXPECT_FALSE(run.start());
    }
    // Turns the wheel over the main window, `dx`, `dy` from its corner.
    void wheel(int32_t notches, int32_t dx = 60, int32_t dy = 60, bool shift = false) {
        // The simulated pointer takes desktop places, so the window's corner is added to the
        // offsets.
        const forms::Rect& at = run.app().frmMain.pixelBounds();
        run.sim().pointer.wheel({at.x + dx, at.y + dy}, notches, shift ? forms::vbShiftMask : 0);
    }
    float knob() { return run.app().frmMain.picSlider.left(); }
    std::string caption() { return run.app().frmMain.lblZoom.caption(); }
    float zoom() { return run.app().defs.ZoomFactor; }
    SimRun run;
};

}  // namespace

TEST(WheelZoom, EachNotchIsOneStopUpToZoomInAndWithShiftOneStepBoundedAtBothEnds) {
    struct Step { const char* why; int32_t notches; bool shift; const char* caption; float zoom; };
    // The steps run in sequence on one program, each starting from the zoom the last one left: -2
    // with Shift goes from 300 % to 280 %. Inserting or moving a step changes what the later ones
    // must expect.
    const Step kSteps[] = {
        {"the next stop", 1, false, "150%", 1.5f},
        {"three stops at once", 3, false, "400%", 4.0f},
        {"one back", -1, false, "300%", 3.0f},
        {"fine, one step of 10 %", -2, true, "280%", 2.8f},
        {"0.29 as a float lies below 0.29: the step is still 29", 1, true, "290%", 2.9f},
        {"from between two stops, the next one up", 1, false, "300%", 3.0f},
        {"fine again", 1, true, "310%", 3.1f},
        {"from between two stops, the next one down", -1, false, "300%", 3.0f},
        {"the top stop", 20, false, "1000%", 10.0f},
        {"the top end holds", 1, false, "1000%", 10.0f},
        {"and holds a fine step", 1, true, "1000%", 10.0f},
        {"fine below the top", -1, true, "990%", 9.9f},
        {"down to the stop below", -1, false, "800%", 8.0f},
        {"the bottom stop", -30, false, "10%", 0.1f},
        {"the bottom end holds", -1, true, "10%", 0.1f},
        {"20 % is the stop above 10 %", 1, false, "20%", 0.2f},
        {"then 50 %", 1, false, "50%", 0.5f},
        {"then 100 %", 1, false, "100%", 1.0f},
    };
    WheelRun w;
    EXPECT_EQ(w.caption(), "100%");
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.why);
        w.wheel(s.notches, 60, 60, s.shift);
        EXPECT_EQ(w.caption(), s.caption);
        // This compares floats exactly, so a zoom built by adding up 0.1 steps could fail here
        // although the caption is right.
        EXPECT_EQ(w.zoom(), s.zoom);
        // The knob stands where the slider puts it for the step: floor(100 x percent) from 20.
        EXPECT_EQ(w.knob(), 20 + forms::nearestInt32(s.zoom * 10));
    }
}

TEST(WheelZoom, TheZoomSubmenuGoesToAStopAndKeepZoomKeepsItForTheNextStart) {
    WheelRun w;
    w.run.sim().windows.menuAnswers.push_back("&Zoom/300%");
    w.run.app().frmMain.popupMenu(w.run.app().frmMenu.mnuFile);
    EXPECT_EQ(w.caption(), "300%");
    // The mask converts to true for the bool parameter, so this is a fine step from 300 % to 310
    // %, a zoom between two stops.
    w.wheel(1, 60, 60, forms::vbShiftMask);
    w.run.sim().windows.menuAnswers.push_back("");
    w.run.app().frmMain.popupMenu(w.run.app().frmMenu.mnuFile);
    for (const std::string& checked : w.run.sim().windows.menus.back().checked)
        EXPECT_FALSE(checked.starts_with("&Zoom/")) << "310 % is no stop: " << checked;

    struct Case { const char* why; bool keep; const char* next; };
    for (const Case& c : {Case{"off: every start at 100 %", false, "100%"}, Case{"on: the zoom at the exit", true, "310%"}}) {
        SCOPED_TRACE(c.why);
        // The menu item toggles the setting, so it is chosen only when the setting differs from
        // what the case needs.
        if (w.run.app().picker->keepZoom != c.keep) {
            w.run.sim().windows.menuAnswers.push_back("&Zoom/&Keep Zoom");
            w.run.app().frmMain.popupMenu(w.run.app().frmMenu.mnuFile);
        }
        // The exit shows as an exception and leaves `w` usable, so the second case can go on with
        // the same program at 310 %.
        EXPECT_THROW(QuitApp(w.run.app()), sim::ProgramEnded);
        SimRun next;
        TestSkin skin;
        skin.set("Window", "NormalSize", "130,80");
        skin.set("General", "Slider", "20,25,100,0,0,0,0,0,3,4");
        skin.write(next.builtInSkinFolder(), "Rdx6g.ini");
        // Each SimRun has its own settings, so those left by the exit are copied over, and before
        // the start that reads them.
        for (const auto& v : w.run.sim().settings.values()) next.sim().settings.set(platform::kCurrentUser, v.keyPath, v.name, v.value);
        ASSERT_FALSE(next.start());
        EXPECT_EQ(next.app().frmMain.lblZoom.caption(), c.next);
        EXPECT_EQ(next.app().picker->keepZoom, c.keep);
    }
}

TEST(WheelZoom, AStoredZoomThatIsNoZoomIsLeftAlone) {
    // Zero means no usable zoom. Accepted text gives tenths, so "10" becomes 1 and "1000" becomes
    // 100; 25 is not a whole number of tenths and 1010 is above the top.
    for (const char* text : {"", "0", "5", "25", "1010", "300 ", "3e2", "-300", "abc"}) EXPECT_EQ(ZoomTenthsFrom(text), 0) << text;
    EXPECT_EQ(ZoomTenthsFrom("10"), 1);
    EXPECT_EQ(ZoomTenthsFrom("1000"), 100);
}

TEST(WheelZoom, TheWholeWindowZoomsAndTheViewFollowsAtTheNextTick) {
    WheelRun w;
    // A first tick puts a real pointer place in LastMouseX, so the -100 seen later comes from the
    // wheel.
    w.run.ticks(1);
    // Over the view, over the knob and over the bare window alike.
    const forms::PictureBox& view = w.run.app().frmMain.picZoom;
    // Three single notches at three places go 100 %, 150 %, 200 %, 300 %, so a place that ignored
    // the wheel would show in the caption.
    w.wheel(1, static_cast<int32_t>(view.left()) + 1, static_cast<int32_t>(view.top()) + 1);
    w.wheel(1, 21, 26);
    w.wheel(1, 1, 70);
    EXPECT_EQ(w.caption(), "300%");
    EXPECT_EQ(w.run.app().defs.LastMouseX, -100) << "the next tick redraws";
    w.run.ticks(1);
    EXPECT_NE(w.run.app().defs.LastMouseX, -100);

    // Not while a dialog holds the window, nor from elsewhere on the desktop.
    w.run.app().frmMain.setEnabled(false);
    // Neither this notch nor the one past the right edge may count; the final caption check covers
    // both.
    w.wheel(1);
    w.run.app().frmMain.setEnabled(true);
    const forms::Rect& at = w.run.app().frmMain.pixelBounds();
    w.run.sim().pointer.wheel({at.right() + 5, at.y}, 1);
    EXPECT_EQ(w.caption(), "300%");
}
