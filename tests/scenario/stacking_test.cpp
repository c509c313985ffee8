/*
 * Checks where the main window lies against another application's window and a dialog, and that
 * the on-top flag decides whether it stays in front. Tests call the stacking functions directly or
 * drag with the pointer, then read the result back from the simulated window manager as a list
 * from the top down and a topmost state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chrome/stacking.h"
#include "support/sim_run.h"

using testing_support::SimRun;
using testing_support::TestSkin;
using Names = std::vector<std::string>;

namespace {

// A started program with another application's window over it, which has the keyboard.
class Stacking : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        ASSERT_FALSE(run.start());
        editor = wm().addWindow("editor", {0, 0, 300, 200});
        wm().activate(editor);
    }
    sim::Windows& wm() { return run.sim().windows; }
    Lentix& app() { return run.app(); }
    // Where frmMain lies against the editor, from the top.
    Names order() { return testing_support::stackOf(wm(), {"frmMain", "editor", "frmAbout"}); }
    SimRun run;
    int editor = 0;
};

}  // namespace

TEST_F(Stacking, ReapplyFollowsTheFlag) {
    app().defs.OnTopFlag = forms::vbTrue;
    ReapplyTopmost(app());
    EXPECT_TRUE(wm().isTopmost(app().frmMain));
    // Activating raises the editor, but not above a topmost window.
    wm().activate(editor);
    EXPECT_EQ(order(), (Names{"frmMain", "editor"}));

    app().defs.OnTopFlag = forms::vbFalse;
    ReapplyTopmost(app());
    EXPECT_FALSE(wm().isTopmost(app().frmMain));
    EXPECT_EQ(order(), (Names{"frmMain", "editor"}));  // in front, but not for good
    wm().activate(editor);
    EXPECT_EQ(order(), (Names{"editor", "frmMain"}));
    EXPECT_EQ(wm().activeWindow(), editor);  // no stacking call took the keyboard
}

TEST_F(Stacking, DialogBracket) {
    forms::Form about("frmAbout", {});
    run.sim().attach(about);
    about.show();
    for (const forms::Boolean flag : {forms::vbFalse, forms::vbTrue}) {
        SCOPED_TRACE(flag);
        app().defs.OnTopFlag = flag;
        DialogOpened(app(), about);
        EXPECT_FALSE(app().frmMain.enabled());
        // While a dialog is open the main window is topmost whatever the flag says, with the
        // dialog above it.
        EXPECT_TRUE(wm().isTopmost(app().frmMain));
        EXPECT_EQ(order(), (Names{"frmAbout", "frmMain", "editor"}));
        DialogClosed(app(), about);
        EXPECT_TRUE(app().frmMain.enabled());
        EXPECT_EQ(wm().isTopmost(app().frmMain), flag == forms::vbTrue);
        EXPECT_EQ(order().front(), flag == forms::vbTrue ? "frmMain" : "frmAbout");
        // Takes the dialog out of the topmost windows before the next round.
        ClearTopmost(app(), about);
    }
}

TEST_F(Stacking, AHiddenWindowStaysHidden) {
    app().frmMain.hide();
    SetTopmost(app(), app().frmMain);
    ClearTopmost(app(), app().frmMain);
    EXPECT_FALSE(app().frmMain.visible());
    // The hidden window still has a place in the order, so it came to the front without being
    // shown.
    EXPECT_EQ(order(), (Names{"frmMain", "editor"}));
}

TEST_F(Stacking, TheMoveButtonDragsTheWindow) {
    // Brings the window in front of the editor, which covers the same spot and would otherwise
    // receive the press.
    ReapplyTopmost(app());
    auto& main = app().frmMain;
    bool clicked = false;
    main.lblMove.onClick = [&] { clicked = true; };
    run.sim().pointer.drag({3, 3}, {123, 63});
    EXPECT_EQ(main.left(), 120 * 15);
    EXPECT_EQ(main.top(), 60 * 15);
    // The button moved along with the window, so this point lies on the same spot of it as {3, 3}
    // did.
    run.sim().pointer.click({123, 63});  // pressed and released where it stands
    EXPECT_EQ(main.left(), 120 * 15);
    EXPECT_FALSE(clicked);  // the move took the press: nothing else happens on it
}
