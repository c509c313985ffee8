#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "chrome/shade_mode.h"
#include "support/sim_run.h"

namespace mouse_message = platform::mouse_message;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

// The test skin's buttons, from the window's top-left corner.
constexpr forms::Point kMove{4, 3}, kShade{14, 3}, kMinimize{24, 3};

// Starts each test in the Normal state with the generated test skin, whose button positions the
// constants above hold.
class WindowStates : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        ASSERT_FALSE(run.start());
    }
    Lentix& app() { return run.app(); }
    sim::Pointer& pointer() { return run.sim().pointer; }
    sim::Tray& tray() { return run.sim().tray; }
    // Turns a point inside a form into a desktop point; without a point it gives the form's
    // corner. The form's place is read at the time of the call, so a result kept across a drag or
    // a restore is the old place.
    static forms::Point at(const forms::Form& form, forms::Point p = {}) {
        return {form.pixelBounds().x + p.x, form.pixelBounds().y + p.y};
    }
    forms::Point onMain(forms::Point p) { return at(app().frmMain, p); }
    forms::Point onShade(forms::Point p) { return at(app().frmShade, p); }
    forms::Point mainAt() { return at(app().frmMain); }
    forms::Point shadeAt() { return at(app().frmShade); }

    // The program's own objects aren't asked for a state by name; expectState derives it from what
    // they show.
    enum class State { Normal, Shade, Tray };
    // The state as the windows, the window state and the menu show it, checked for
    // consistency; the tick samples only in the Normal state.
    void expectState(State s) {
        const bool normal = s == State::Normal;
        EXPECT_EQ(app().frmMain.visible(), normal);
        // Shade and Tray both leave the main window minimized, so only the shade window's
        // visibility tells them apart.
        EXPECT_EQ(app().frmMain.windowState(), normal ? forms::WindowState::Normal : forms::WindowState::Minimized);
        EXPECT_EQ(app().frmShade.visible(), s == State::Shade);
        EXPECT_EQ(app().frmMenu.mnuChangeSkin.enabled(), normal);
        EXPECT_EQ(app().frmMenu.mnuRefreshDisplay.enabled(), normal);
        if (s == State::Shade) {
            EXPECT_TRUE(run.sim().windows.isTopmost(app().frmShade));
        }
        // Picks a position the readout doesn't show yet: if it says 123, the cursor goes to 124.
        // Otherwise a working tick could write the same text and look like none. Calling
        // expectState thus moves the desktop's cursor and runs two ticks.
        const std::string before = app().frmMain.lblMouseX.caption();
        run.sim().desktop.setCursor({before == "123" ? 124 : 123, 5});
        run.ticks(2);
        EXPECT_EQ(app().frmMain.lblMouseX.caption() != before, normal) << "sampling in the wrong state";
    }
    SimRun run;
};

}  // namespace

// Minimizing takes the hidden shade window along, so that the tray and another start bring
// the window back where the user left it, not where the shade window last stood.
TEST_F(WindowStates, TheTrayAndAnotherStartRestoreWhereTheMainWindowWasMinimized) {
    pointer().click(onMain(kShade));
    pointer().drag(onShade({5, 5}), {500, 400});
    pointer().doubleClick(onShade({5, 5}));
    for (const bool byAnotherStart : {false, true}) {
        SCOPED_TRACE(byAnotherStart ? "another start" : "the tray");
        pointer().drag(onMain(kMove), {byAnotherStart ? 250 : 300, 300});
        const forms::Point movedTo = mainAt();
        pointer().click(onMain(kMinimize));
        expectState(State::Tray);
        EXPECT_EQ(mainAt(), movedTo);
        if (byAnotherStart) BringBack(app());
        else tray().notify(mouse_message::kLeftDown);
        expectState(State::Normal);
        EXPECT_EQ(mainAt(), movedTo);
    }
    // Shade mode keeps its own rule: the window comes back where the shade window was dragged.
    pointer().click(onMain(kShade));
    pointer().drag(onShade({5, 5}), {100, 350});
    const forms::Point dragged = shadeAt();
    pointer().doubleClick(onShade({5, 5}));
    EXPECT_EQ(mainAt(), dragged);
}

// Before the first roll-up, the shade window stands where the main window started: at its
// stored place, or where a place off every monitor was brought back to.
TEST(TrayRestore, BeforeTheFirstRollUpComesBackWhereTheWindowStarted) {
    struct Case {
        const char* why;
        int32_t x, y;  // stored, in pixels
        forms::Point shown;
    } const kCases[] = {
        {"the stored place", 400, 300, {400, 300}},
        {"a place off the monitor, brought back", 2000, 100, {600, 100}},
    };
    // The second case is stored at x = 2000. The window is 40 pixels wide, so the rightmost place
    // that fits a 640-pixel screen is 640 - 40 = 600.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        SimRun run;
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");  // a 40 x 30 window
        const std::string key = "Software\\Orvek Software\\Lentix";
        // The settings hold twips as text, so 400 pixels are stored as "6000".
        run.sim().settings.set(platform::kCurrentUser, key, "LastCoordX", {platform::kRegSz, std::to_string(c.x * 15) + '\0'});
        run.sim().settings.set(platform::kCurrentUser, key, "LastCoordY", {platform::kRegSz, std::to_string(c.y * 15) + '\0'});
        ASSERT_FALSE(run.start());
        const forms::Form& main = run.app().frmMain;
        ASSERT_EQ((forms::Point{main.pixelBounds().x, main.pixelBounds().y}), c.shown);
        run.sim().pointer.click({c.shown.x + kMinimize.x, c.shown.y + kMinimize.y});
        // Fatal, because a window that never hid would make the restore below look successful.
        ASSERT_FALSE(main.visible());
        run.sim().tray.notify(mouse_message::kLeftDown);
        EXPECT_TRUE(main.visible());
        EXPECT_EQ((forms::Point{main.pixelBounds().x, main.pixelBounds().y}), c.shown);
    }
}

TEST_F(WindowStates, TheShadeWindowTakesTheMainWindowsPlaceAndGivesBackItsOwn) {
    // With on-top off for the program, the shade window has to be topmost by itself.
    app().defs.OnTopFlag = forms::vbFalse;
    pointer().click(onMain(kShade));
    expectState(State::Shade);
    EXPECT_EQ(shadeAt(), mainAt());
    // Every window the user activates stays under it.
    run.sim().windows.activate(run.sim().windows.addWindow("editor", {0, 0, 640, 480}));
    EXPECT_EQ(run.sim().windows.formAt(onShade({1, 1})), &app().frmShade);

    // Both points are worked out before the drag begins, so the window moves by their difference,
    // 40 right and 20 down.
    pointer().drag(onShade({5, 5}), onShade({45, 25}));
    const forms::Point dragged = shadeAt();
    pointer().doubleClick(onShade({5, 5}));
    expectState(State::Normal);
    EXPECT_EQ(mainAt(), dragged);
    // Pixel places could agree after rounding while the twips drift a little with every round
    // trip.
    EXPECT_EQ(app().frmMain.left(), app().frmShade.left());  // the same twips, not only pixels
}

// Leaves the shade state by the tray instead of a double click on the shade window; the dragged
// place must carry over in the same way.
TEST_F(WindowStates, ADoubleClickOnMoveRollsUpAndTheTrayRestoresFromShade) {
    pointer().doubleClick(onMain(kMove));
    expectState(State::Shade);
    // Drags 25 pixels left and 25 down, towards a place past the left edge.
    pointer().drag(onShade({5, 5}), onShade({-20, 30}));
    const forms::Point dragged = shadeAt();
    tray().notify(mouse_message::kLeftDown);
    expectState(State::Normal);
    EXPECT_EQ(mainAt(), dragged);
}

TEST_F(WindowStates, TheTrayInTheNormalStateBringsTheMainWindowToTheShadeWindowsPlace) {
    // One roll-up and back gives both windows the same place. The drag that follows moves only the
    // main window, so the two differ when the tray is pressed.
    pointer().click(onMain(kShade));
    pointer().doubleClick(onShade({5, 5}));
    pointer().drag(onMain(kMove), onMain({kMove.x + 60, kMove.y + 40}));
    run.sim().windows.addWindow("editor", {0, 0, 640, 480});
    tray().notify(mouse_message::kLeftDown);
    expectState(State::Normal);
    EXPECT_EQ(mainAt(), shadeAt());
    EXPECT_EQ(run.sim().windows.formAt(onMain({1, 1})), &app().frmMain);  // in front again
}

TEST_F(WindowStates, TheMenuOfTheHiddenStatesOffersNoSkinItems) {
    // The two skin items grey; Recent Colours is grey too, with nothing copied yet.
    const std::vector<bool> hidden{false, false, true, true, true, false, true, true, true, true, true,
                                   true, true, true, true, true, true, true, true, true, true};
    sim::Windows& wm = run.sim().windows;
    pointer().click(onMain(kShade));
    pointer().click(onShade({5, 5}), forms::vbRightButton);
    ASSERT_EQ(wm.menus.size(), 1u);
    EXPECT_EQ(wm.menus.back().owner, "frmShade");
    EXPECT_EQ(wm.menus.back().enabled, hidden);

    tray().notify(mouse_message::kLeftDown);
    pointer().click(onMain(kMinimize));
    wm.menuAnswers.push_back("&About...");
    tray().notify(mouse_message::kRightDown);
    ASSERT_EQ(wm.menus.size(), 2u);
    EXPECT_EQ(wm.menus.back().owner, "frmMain");
    EXPECT_EQ(wm.menus.back().at, pointer().position());
    EXPECT_EQ(wm.menus.back().enabled, hidden);
    ASSERT_TRUE(app().frmAbout.loaded());
    app().frmAbout->cmdOk.click();
    expectState(State::Tray);  // the box came and went without showing the main window

    wm.menuAnswers.push_back("&Exit");
    EXPECT_THROW(tray().notify(mouse_message::kRightDown), sim::ProgramEnded);
    EXPECT_FALSE(tray().added);
}

// The notifications by their number, at the usual scale and at 120 dots per inch, where
// reading them from a pointer position in twips would mix them up.
TEST(TrayNotifications, OnlyTheLeftPressRestoresAndOnlyTheRightPressOpensTheMenu) {
    struct Case {
        int32_t message;
        bool restores, opensMenu;
    };
    const Case cases[] = {
        {mouse_message::kMove, false, false},
        {mouse_message::kLeftDown, true, false},
        {mouse_message::kLeftUp, false, false},
        {mouse_message::kLeftDoubleClick, false, false},
        {mouse_message::kRightDown, false, true},
        {mouse_message::kRightUp, false, false},
        {0x206, false, false},
        {mouse_message::kMiddleDown, false, false},
        {0x208, false, false},
        {0x209, false, false},
    };
    // A twip is 1/1440 inch, so 96 dots per inch give 15 twips per pixel and 120 give 12.
    for (const float tpp : {15.0f, 12.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "message " << c.message << " at " << tpp << " twips per pixel");
            SimRun run;
            run.sim().desktop.setTwipsPerPixel({tpp, tpp});
            TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
            ASSERT_FALSE(run.start());
            // Hides the window directly rather than by the Minimize button, so each message is
            // tested on its own.
            run.app().frmMain.hide();
            run.app().frmMain.setWindowState(forms::WindowState::Minimized);
            run.sim().tray.notify(c.message);
            EXPECT_EQ(run.app().frmMain.visible(), c.restores);
            EXPECT_EQ(run.sim().windows.menus.size(), c.opensMenu ? 1u : 0u);
        }
    }
}

TEST_F(WindowStates, TheIconComesWithStartUpAndGoesWithTheExit) {
    EXPECT_TRUE(tray().added);
    EXPECT_EQ(tray().tip, ":: Lentix ::");
    // The button at (34, 3) ends the program.
    EXPECT_THROW(pointer().click(onMain({34, 3})), sim::ProgramEnded);
    EXPECT_FALSE(tray().added);
    // A count, not just a flag, so removing the icon twice on the way out would show.
    EXPECT_EQ(tray().removals, 1);
}

// The way out after a failed start also passes through the removal once, and must end normally
// without an icon in place.
TEST(TrayIcon, AStartThatFailsRemovesNoIconAndEndsCleanly) {
    SimRun run;  // no skin at all
    EXPECT_TRUE(run.start());
    EXPECT_FALSE(run.sim().tray.added);
    EXPECT_EQ(run.sim().tray.removals, 1);
}

// Hiding with no icon to click would leave the user no way back, so Minimize has to roll up
// instead.
TEST_F(WindowStates, WithoutANotificationAreaMinimizeRollsUpInstead) {
    tray().setHostRunning(false);
    pointer().click(onMain(kMinimize));
    expectState(State::Shade);
    EXPECT_EQ(shadeAt(), mainAt());
    pointer().doubleClick(onShade({5, 5}));
    expectState(State::Normal);

    // The area appears: the icon is there and Minimize hides into it.
    tray().setHostRunning(true);
    pointer().click(onMain(kMinimize));
    expectState(State::Tray);
}

TEST_F(WindowStates, WhenTheAreaGoesWhileHiddenInItTheShadeWindowAppears) {
    pointer().click(onMain(kMinimize));
    expectState(State::Tray);
    // Nothing is clicked here: the loss of the area alone must bring up the shade window.
    tray().setHostRunning(false);
    expectState(State::Shade);
    EXPECT_EQ(shadeAt(), mainAt());
    // Going while the window is shown changes nothing.
    pointer().doubleClick(onShade({5, 5}));
    tray().setHostRunning(true);
    tray().setHostRunning(false);
    expectState(State::Normal);
}

// Each dialog disables the main window while open. Closing the first mustn't enable it while the
// second still holds it.
TEST_F(WindowStates, TwoDialogsFromTheTrayMenuKeepTheMainWindowDisabledUntilBothClose) {
    sim::Windows& wm = run.sim().windows;
    wm.menuAnswers.push_back("&Change Skin");
    pointer().click(onMain(kMove), forms::vbRightButton);
    ASSERT_TRUE(app().frmChangeSkin.loaded());
    wm.menuAnswers.push_back("&About...");
    tray().notify(mouse_message::kRightDown);
    ASSERT_TRUE(app().frmAbout.loaded());

    app().frmChangeSkin->cmdCancel.click();
    EXPECT_FALSE(app().frmMain.enabled());
    // The second dialog must also stay in front of the main window when the first one goes.
    EXPECT_EQ(testing_support::stackOf(wm, {"frmAbout", "frmMain"}), (std::vector<std::string>{"frmAbout", "frmMain"}));
    app().frmAbout->cmdOk.click();
    EXPECT_TRUE(app().frmMain.enabled());
}

// Another start of the program brings this one back from wherever it is, in front of the
// window the user activated meanwhile, and moves a shown main window nowhere.
TEST_F(WindowStates, AnotherStartBringsTheMainWindowBackFromEveryState) {
    // With on-top off, an activated window can cover the main one, so being in front afterwards is
    // really the work of BringBack.
    app().defs.OnTopFlag = forms::vbFalse;
    sim::Windows& wm = run.sim().windows;
    pointer().click(onMain(kMinimize));
    expectState(State::Tray);
    const int editor = wm.addWindow("editor", {0, 0, 640, 480});
    wm.activate(editor);
    BringBack(app());
    expectState(State::Normal);
    EXPECT_EQ(wm.formAt(onMain({1, 1})), &app().frmMain);

    pointer().click(onMain(kShade));
    pointer().drag(onShade({5, 5}), onShade({45, 25}));
    const forms::Point rolledTo = shadeAt();
    // From the shade state the main window takes the place the shade window was dragged to, just
    // as with the tray.
    BringBack(app());
    expectState(State::Normal);
    EXPECT_EQ(mainAt(), rolledTo);

    pointer().drag(onMain(kMove), onMain({kMove.x + 60, kMove.y + 40}));
    const forms::Point shownAt = mainAt();
    wm.activate(editor);
    // Confirms that the editor covers the window; without that, the last check would prove
    // nothing.
    ASSERT_NE(wm.formAt(onMain({1, 1})), &app().frmMain);
    BringBack(app());
    expectState(State::Normal);
    EXPECT_EQ(mainAt(), shownAt);
    EXPECT_EQ(wm.formAt(onMain({1, 1})), &app().frmMain);
}

// An installer's request to end: from the tray, where a running program is easily forgotten,
// the program ends as Exit ends it, settings saved and the icon gone.
TEST_F(WindowStates, AnotherStartsQuitEndsTheProgramWithItsSettingsSaved) {
    pointer().click(onMain(kMinimize));
    expectState(State::Tray);
    EXPECT_THROW(AnswerAnotherStart(app(), kQuitRequest), sim::ProgramEnded);
    EXPECT_EQ(run.sim().process.status, 0);
    EXPECT_FALSE(run.sim().settings.values().empty());
    EXPECT_FALSE(tray().added);
}
