#include <gtest/gtest.h>

#include <string>

#include "app/modMain.h"
#include "app/program.h"
#include "chrome/shade_mode.h"
#include "picker/hold.h"
#include "picker/pick_mode.h"
#include "picker/picker_state.h"
#include "support/sim_run.h"

using platform::GrabbedKey;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

class PickMode : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        ASSERT_FALSE(run.start());
        run.sim().desktop.setCursor({100, 100});
    }
    Lentix& app() { return run.app(); }
    sim::KeyboardGrab& keyboard() { return run.sim().keyboardGrab; }
    forms::Point cursor() { return run.sim().desktop.cursorPos(); }
    void press(GrabbedKey key, bool shift = false) { keyboard().press(key, shift); }
    size_t copies() { return run.sim().clipboard.texts.size(); }
    // In pick mode, as the program and the desktop both see it.
    void expectPicking(bool on) {
        EXPECT_EQ(InPickMode(app()), on);
        EXPECT_EQ(keyboard().held, on) << "the keyboard must be held exactly while pick mode is on";
        EXPECT_EQ(app().picker->tmPickMode.enabled, on);
    }
    SimRun run;
};

}  // namespace

TEST_F(PickMode, TheArrowsMoveThePointerByOneAndWithShiftByTenAndStopAtTheScreensEdge) {
    EnterPickMode(app());
    expectPicking(true);
    for (int i = 0; i < 3; ++i) press(GrabbedKey::Right);
    press(GrabbedKey::Down);
    EXPECT_EQ(cursor(), (forms::Point{103, 101}));
    press(GrabbedKey::Left, true);
    press(GrabbedKey::Up, true);
    EXPECT_EQ(cursor(), (forms::Point{93, 91}));

    run.sim().desktop.setCursor({3, 474});
    press(GrabbedKey::Left, true);
    press(GrabbedKey::Down, true);
    EXPECT_EQ(cursor(), (forms::Point{0, 479})) << "the 640 x 480 screen's last pixels";
    expectPicking(true);
}

TEST_F(PickMode, PlusAndMinusStepTheZoomThroughItsStopsAndWithShiftByTenPercentWithinItsBounds) {
    SetSlider(app(), 0.01f);
    DoSlider(app(), 0.01f);
    EnterPickMode(app());
    press(GrabbedKey::Minus);
    EXPECT_EQ(app().frmMain.lblZoom.caption(), "10%") << "the lowest zoom stays";
    for (const char* stop : {"20%", "50%", "100%", "150%", "200%", "300%", "400%", "500%", "600%", "800%", "1000%"}) {
        press(GrabbedKey::Plus);
        ASSERT_EQ(app().frmMain.lblZoom.caption(), stop);
    }
    // With Shift every step, as the knob's own steps would give it: none lost to a float just below.
    for (int percent = 990; percent >= 10; percent -= 10) {
        press(GrabbedKey::Minus, true);
        ASSERT_EQ(app().frmMain.lblZoom.caption(), std::to_string(percent) + "%");
        ASSERT_FLOAT_EQ(app().defs.ZoomFactor, static_cast<float>(percent) / 100);
    }
    press(GrabbedKey::Plus, true);
    EXPECT_EQ(app().frmMain.lblZoom.caption(), "20%");
    expectPicking(true);
}

TEST_F(PickMode, EachWayOutGivesTheKeyboardBackAndOnlyThePickingKeysCopy) {
    struct Case {
        const char* why;
        GrabbedKey key;
        size_t copies;
    };
    const Case kCases[] = {
        {"Enter copies and leaves", GrabbedKey::Enter, 1},
        {"Space copies and leaves", GrabbedKey::Space, 1},
        {"C copies and leaves", GrabbedKey::C, 1},
        {"Escape only leaves", GrabbedKey::Escape, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const size_t before = copies();
        EnterPickMode(app());
        press(c.key);
        expectPicking(false);
        EXPECT_EQ(copies() - before, c.copies);
    }

    // A click, and the desktop giving the keyboard to another program: only the left click
    // picks, the colour under the pointer.
    run.sim().desktop.fillRect({90, 90, 20, 20}, forms::rgb(0x5E, 0x2C, 0xA5));
    const struct {
        const char* why;
        platform::GrabEnd how;
        size_t copies;
    } kEnds[] = {
        {"a left click copies and leaves", platform::GrabEnd::LeftButton, 1},
        {"another button only leaves", platform::GrabEnd::OtherButton, 0},
        {"the keyboard taken away only leaves", platform::GrabEnd::TakenAway, 0},
    };
    for (const auto& c : kEnds) {
        SCOPED_TRACE(c.why);
        const size_t before = copies();
        EnterPickMode(app());
        keyboard().endFromOutside(c.how);
        expectPicking(false);
        ASSERT_EQ(copies() - before, c.copies);
        if (c.copies) {
            EXPECT_EQ(run.sim().clipboard.texts.back(), "#5E2CA5");
        }
    }
}

TEST_F(PickMode, ThePickHotkeyLeavesItAndTheCopyHotkeyCopiesAsItLeaves) {
    sim::Hotkeys& hotkeys = run.sim().hotkeys;
    const platform::KeyCombination pick{platform::modifier::kCtrl | platform::modifier::kAlt, "P"};
    const platform::KeyCombination copy{platform::modifier::kCtrl | platform::modifier::kAlt, "C"};
    ASSERT_TRUE(hotkeys.press(pick));
    expectPicking(true);
    ASSERT_TRUE(hotkeys.press(pick));
    expectPicking(false);
    EXPECT_EQ(copies(), 0u);
    ASSERT_TRUE(hotkeys.press(pick));
    ASSERT_TRUE(hotkeys.press(copy));
    expectPicking(false);
    EXPECT_EQ(copies(), 1u);
}

TEST_F(PickMode, HTogglesHoldAndOtherKeysStayInPickMode) {
    EnterPickMode(app());
    press(GrabbedKey::H);
    EXPECT_TRUE(IsHeld(app()));
    press(GrabbedKey::Other);
    press(GrabbedKey::H);
    EXPECT_FALSE(IsHeld(app()));
    expectPicking(true);
    LeavePickMode(app());
    press(GrabbedKey::H);
    EXPECT_FALSE(IsHeld(app())) << "no key reaches the program after pick mode";
}

TEST_F(PickMode, SixtySecondsWithoutAKeyEndIt) {
    EnterPickMode(app());
    run.sim().advance(59'000);
    expectPicking(true);
    press(GrabbedKey::Other);  // any key starts the wait again
    run.sim().advance(59'000);
    expectPicking(true);
    run.sim().advance(1'000);
    expectPicking(false);
    EXPECT_TRUE(run.sim().dialogs.shown.empty());
}

TEST_F(PickMode, IsPlainToSeeOnTheWindowAndLeavesItAsItWas) {
    const forms::Label& x = app().frmMain.lblMouseX;
    const int16_t style = x.backStyle();
    const forms::Colour back = x.backColour(), fore = x.foreColour();
    const std::string caption = app().frmMain.caption();
    EnterPickMode(app());
    EXPECT_EQ(x.backStyle(), 1);
    EXPECT_NE(x.backColour(), back);
    EXPECT_EQ(app().frmMain.lblMouseY.backColour(), x.backColour());
    EXPECT_NE(app().frmMain.caption(), caption);
    press(GrabbedKey::Escape);
    EXPECT_EQ(x.backStyle(), style);
    EXPECT_EQ(x.backColour(), back);
    EXPECT_EQ(x.foreColour(), fore);
    EXPECT_EQ(app().frmMain.caption(), caption);
}

TEST_F(PickMode, AKeyboardTheDesktopRefusesIsToldOnceUntilAnEntrySucceedsAndLeavesPickModeOff) {
    keyboard().refuse = true;
    EnterPickMode(app());
    expectPicking(false);
    ASSERT_EQ(run.sim().dialogs.shown.size(), 1u);
    EXPECT_NE(run.sim().dialogs.shown[0].text.find("keyboard"), std::string::npos);
    // Asked again and again while the keyboard stays held: still one box.
    EnterPickMode(app());
    EXPECT_TRUE(AnswerAnotherStart(app(), kPickModeRequest));
    expectPicking(false);
    EXPECT_EQ(run.sim().dialogs.shown.size(), 1u);

    keyboard().refuse = false;
    EnterPickMode(app());
    expectPicking(true);
    LeavePickMode(app());
    // After an entry that succeeded, a keyboard held again is news.
    keyboard().refuse = true;
    EnterPickMode(app());
    expectPicking(false);
    EXPECT_EQ(run.sim().dialogs.shown.size(), 2u);
}

TEST_F(PickMode, TheExitGivesTheKeyboardBack) {
    EnterPickMode(app());
    EXPECT_THROW(QuitApp(app()), sim::ProgramEnded);
    EXPECT_FALSE(keyboard().held);
}

TEST_F(PickMode, ALaterStartAsksForItAndTheWindowComesBackFromTheTray) {
    MinimizeToTray(app());
    ASSERT_TRUE(InTrayState(app()));
    EXPECT_TRUE(AnswerAnotherStart(app(), kPickModeRequest));
    expectPicking(true);
    EXPECT_TRUE(app().frmMain.visible()) << "pick mode shows on the main window";
    EXPECT_TRUE(AnswerAnotherStart(app(), kPickModeRequest)) << "asked again, it stays on";
    expectPicking(true);
    EXPECT_EQ(keyboard().takes, 1);
}
