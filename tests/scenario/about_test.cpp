/*
 * Drives the About box of a simulated program run and checks its texts, its place over the main
 * window and what closing it gives back. The fixture writes a skin, starts the program and
 * activates a second window, the editor, as a rival for the front. Opening the box disables the
 * main window and makes both topmost; closing it unloads the box, enables the main window and
 * restores its stacking. start() has to come before open(), since the box takes its texts from the
 * running program and its skin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chrome/stacking.h"
#include "platform/files.h"
#include "support/sim_run.h"

using testing_support::SimRun;
using testing_support::TestSkin;
using Names = std::vector<std::string>;

namespace {

class About : public ::testing::Test {
protected:
    void start(const TestSkin& skin = TestSkin()) {
        skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
        ASSERT_FALSE(run.start());
        editor = wm().addWindow("editor", {0, 0, 300, 200});
        wm().activate(editor);
    }
    sim::Windows& wm() { return run.sim().windows; }
    Lentix& app() { return run.app(); }
    FrmAbout& open() {
        // Dropping the calls made by the start lets a test compare the log exactly with what
        // showing the box does.
        wm().calls.clear();
        app().frmAbout.show();
        return *app().frmAbout;
    }
    // Front window first; a closed window is left out, so the list shrinks to two names after the
    // box closes.
    Names order() { return testing_support::stackOf(wm(), {"frmMain", "editor", "frmAbout"}); }
    SimRun run;
    int editor = 0;
};

}  // namespace

TEST_F(About, ShowsTheProgramAndTheSkinInUse) {
    start();
    // The second pass shows that a box unloaded by its button is filled again in full.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        FrmAbout& box = open();
        EXPECT_EQ(box.caption(), ":: Lentix [ About ] ::");
        EXPECT_EQ(box.lblProgName.caption(), std::string("Lentix ") + LENTIX_VERSION);
        EXPECT_EQ(box.lblReleaseDate.caption(), "Release Date: February 24, 2001");  // once per opening
        EXPECT_EQ(box.lblCredits.caption(), CreditsText(app().files));
        EXPECT_EQ(box.lbl_SkinName.caption(), "Test");
        EXPECT_EQ(box.lbl_SkinVersion.caption(), "2.0");
        EXPECT_EQ(box.lbl_SkinAuthor.caption(), "Tester");
        EXPECT_EQ(box.lblSkinNotes.caption(), "For tests");
        EXPECT_TRUE(wm().isOpen(box));
        box.cmdOk.click();
        EXPECT_FALSE(app().frmAbout.loaded());
        EXPECT_FALSE(wm().isOpen(box));
    }
}

TEST(AboutCredits, SayWhereTheReadmeLies) {
    EXPECT_EQ(CreditsText(platform::Files("/opt/lentix")),
              "For more credits see the Readme.txt file beside the program.");
    EXPECT_EQ(CreditsText(platform::Files("/usr/share/lentix", "/usr/share/doc/lentix")),
              "For more credits see Readme.txt in\n/usr/share/doc/lentix.");
}

TEST_F(About, AKeyLeftOutShowsTheIniPathAndAnEmptyOneNothing) {
    TestSkin skin;
    // nullptr leaves the key out of the file, while an empty string writes it with no value.
    skin.set("Skin Info", "SkinAuthor", nullptr);
    skin.set("Skin Info", "SkinNotes", "");
    start(skin);
    FrmAbout& box = open();
    EXPECT_EQ(box.lbl_SkinAuthor.caption(), platform::joinPath(run.builtInSkinFolder(), "Rdx6g.ini"));
    EXPECT_EQ(box.lblSkinNotes.caption(), "");
    EXPECT_EQ(box.lblSkinAuthor.caption(), "Skin Author:");
    EXPECT_TRUE(box.lblSkinAuthor.font().bold);
}

TEST_F(About, KeepsTheMainWindowUnderItAndGivesItBackItsStacking) {
    start();
    for (const forms::Boolean flag : {forms::vbFalse, forms::vbTrue}) {
        SCOPED_TRACE(flag);
        app().defs.OnTopFlag = flag;
        ReapplyTopmost(app());
        // With the flag off this puts the editor in front, so the order checked below can come
        // only from opening the box.
        wm().activate(editor);
        FrmAbout& box = open();
        EXPECT_EQ(wm().calls, (Names{"setTopmost frmMain", "setTopmost frmAbout"}));
        EXPECT_FALSE(app().frmMain.enabled());
        EXPECT_EQ(order(), (Names{"frmAbout", "frmMain", "editor"}));
        // A press on the main window does nothing while the box is open.
        const forms::Rect& main = app().frmMain.pixelBounds();
        run.sim().pointer.click({main.x + 4, main.y + 3}, forms::vbRightButton);
        EXPECT_TRUE(wm().menus.empty());

        wm().calls.clear();
        box.cmdOk.click();
        EXPECT_TRUE(app().frmMain.enabled());
        EXPECT_EQ(wm().isTopmost(app().frmMain), flag == forms::vbTrue);
        EXPECT_EQ(order(), (Names{"frmMain", "editor"}));
        // Only now do the two flags differ: a topmost main window stays in front of the activated
        // editor, an ordinary one falls behind it.
        wm().activate(editor);
        EXPECT_EQ(order().front(), flag == forms::vbTrue ? "frmMain" : "editor");
    }
}

TEST_F(About, TheCloseBoxIsOk) {
    start();
    FrmAbout& box = open();
    box.closeRequested();
    EXPECT_FALSE(app().frmAbout.loaded());
    EXPECT_TRUE(app().frmMain.enabled());
    EXPECT_EQ(wm().calls.back(), "clearTopmost frmMain");
}

TEST_F(About, OpenedWhileTheMainWindowIsHiddenLeavesItHidden) {
    start();
    app().frmMain.hide();
    // Closing has to enable the main window again without showing it.
    open().cmdOk.click();
    EXPECT_FALSE(app().frmMain.visible());
    EXPECT_TRUE(app().frmMain.enabled());
}
