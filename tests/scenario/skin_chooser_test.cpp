/*
 * Works the skin dialog as a user would, opening a folder, selecting a file and then applying,
 * cancelling or closing, and checks the skin, the main window and the dialog afterwards. SetUp
 * writes two skins and starts the program, open() shows the dialog, and openFolder() moves the
 * folder list, which the file list follows. The main window is disabled while the dialog is open
 * and enabled again once it closes. The colour at pixel (20, 20) of the window tells which skin
 * has been applied.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/sim_run.h"

using testing_support::SimRun;
using testing_support::TempFolder;
using testing_support::TestSkin;
using testing_support::writeFile;
using Names = std::vector<std::string>;

namespace {

namespace fs = std::filesystem;

// A started program whose current folder is a skins folder on a volume of its own, beside a
// volume whose medium is missing.
class Chooser : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        TestSkin second;
        second.main.fill(forms::rgb(0, 120, 240));
        second.write(platform::joinPath(skins(), "Second"), "Second.ini");
        writeFile(fs::path(skins()) / "Second" / "readme.txt", "not a skin");
        // The capitals check that the file list accepts the .ini ending in either letter case. The
        // file is listed but not applied by any test, so its bare content does not matter.
        writeFile(fs::path(skins()) / "Second" / "OLD.INI", "[Skin Info]\r\n");
        // Nothing here creates the cdrom folder, which is what makes the second volume one without
        // a medium.
        run.sim().fileSystem.setVolumes({{volume.path(), "Data"}, {platform::joinPath(volume.path(), "cdrom"), "CD"}});
        // The dialog's folder list opens at the current folder, so openFolder() can find the skins
        // by their plain names.
        run.sim().fileSystem.setCurrentFolder(skins());
        // A fatal failure in SetUp keeps the test body from running on a program that did not
        // start.
        ASSERT_FALSE(run.start());
    }
    std::string skins() const { return platform::joinPath(volume.path(), "skins"); }
    Lentix& app() { return run.app(); }
    sim::Windows& wm() { return run.sim().windows; }
    // The returned reference is meant for one showing; after the dialog has closed, the tests call
    // open() again for a new one.
    FrmChangeSkin& open() {
        app().frmChangeSkin.show();
        return *app().frmChangeSkin;
    }
    void openFolder(FrmChangeSkin& f, const std::string& name) {
        // The loop returns as it opens the folder, so the entries are not read after the list has
        // moved on. FAIL() is reached when no label matches.
        const auto& entries = f.dirPrincipal.entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].label == name) return f.dirPrincipal.open(i);
        FAIL() << "no folder " << name;
    }
    // Declared before run and therefore destroyed after it, so the folder outlives the program
    // that uses it.
    TempFolder volume;
    SimRun run;
};

}  // namespace

TEST_F(Chooser, PicksASkinFromTheListsAndAppliesIt) {
    FrmChangeSkin& f = open();
    EXPECT_EQ(f.caption(), ":: Lentix [ Change Skin ] ::");
    EXPECT_FALSE(app().frmMain.enabled());
    EXPECT_EQ(f.drvPrincipal.drive(), "Data");
    EXPECT_EQ(f.dirPrincipal.path(), skins());
    openFolder(f, "Second");
    EXPECT_EQ(f.filePrincipal.path(), platform::joinPath(skins(), "Second"));
    EXPECT_EQ(f.filePrincipal.names(), (Names{"OLD.INI", "Second.ini"}));  // no readme.txt
    EXPECT_EQ(f.filePrincipal.fileName(), "");
    ASSERT_TRUE(f.filePrincipal.select("Second.ini"));

    // Drops the calls made so far, so that the list compared at the end holds just those caused by
    // the change.
    wm().calls.clear();
    f.cmdChange.click();
    EXPECT_EQ(app().defs.CurrentSkinPath, platform::joinPath(skins(), "Second"));
    EXPECT_EQ(app().defs.CurrentSkinFile, "Second.ini");
    EXPECT_EQ(app().frmMain.surface().pixel(20, 20), forms::rgb(0, 120, 240));
    EXPECT_FALSE(app().frmChangeSkin.loaded());
    EXPECT_TRUE(app().frmMain.enabled());
    EXPECT_EQ(wm().calls, (Names{"setTopmost frmMain", "clearTopmost frmMain"}));
}

TEST_F(Chooser, ADoubleClickOnAFileAppliesItAsChangeDoes) {
    FrmChangeSkin& f = open();
    openFolder(f, "Second");
    wm().calls.clear();
    // Index 1 is Second.ini, which follows OLD.INI in the list. Neither a selection nor the Change
    // button comes before it.
    f.filePrincipal.dblClick(1);
    EXPECT_EQ(app().defs.CurrentSkinPath, platform::joinPath(skins(), "Second"));
    EXPECT_EQ(app().defs.CurrentSkinFile, "Second.ini");
    EXPECT_EQ(app().frmMain.surface().pixel(20, 20), forms::rgb(0, 120, 240));
    EXPECT_FALSE(app().frmChangeSkin.loaded());
    EXPECT_TRUE(app().frmMain.enabled());
    EXPECT_EQ(wm().calls, (Names{"setTopmost frmMain", "clearTopmost frmMain"}));
}

TEST_F(Chooser, PicksASkinInAFolderNamedBeyondAscii) {
    // In UTF-8 the letters beyond ASCII take two bytes in the first two names and three in the
    // last.
    for (const char* name : {"Gr\u00FCn", "\u0394\u03B7\u03BC\u03AE\u03C4\u03C1\u03B7\u03C2", "\u7A0B\u5E8F"}) {
        SCOPED_TRACE(name);
        const std::string folder = platform::joinPath(skins(), name);
        const std::string file = std::string(name) + ".ini";
        // Written before the dialog opens, so that its folder list includes the new folder.
        TestSkin skin;
        skin.main.fill(forms::rgb(200, 40, 0));
        skin.write(folder, file);

        FrmChangeSkin& f = open();
        openFolder(f, name);
        EXPECT_EQ(f.dirPrincipal.path(), folder);
        EXPECT_EQ(f.filePrincipal.path(), folder);
        EXPECT_EQ(f.filePrincipal.names(), Names{file});
        ASSERT_TRUE(f.filePrincipal.select(file));
        f.cmdChange.click();
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(run.sim().dialogs.shown.empty()) << run.sim().dialogs.shown.front().text;
        EXPECT_EQ(app().defs.CurrentSkinPath, folder);
        EXPECT_EQ(app().defs.CurrentSkinFile, file);
        EXPECT_EQ(app().frmMain.surface().pixel(20, 20), forms::rgb(200, 40, 0));
    }
}

TEST_F(Chooser, CancelAndTheCloseBoxChangeNothing) {
    // The second round also shows that the dialog can be opened again after a cancel.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        FrmChangeSkin& f = open();
        openFolder(f, "Second");
        ASSERT_TRUE(f.filePrincipal.select("Second.ini"));
        if (closeBox) f.closeRequested();
        else f.cmdCancel.click();
        EXPECT_FALSE(app().frmChangeSkin.loaded());
        EXPECT_TRUE(app().frmMain.enabled());
        EXPECT_EQ(app().defs.CurrentSkinFile, "Rdx6g.ini");
        EXPECT_FALSE(wm().isTopmost(app().frmMain));
    }
    EXPECT_TRUE(run.sim().dialogs.shown.empty());
}

TEST_F(Chooser, ADriveWithoutAMediumGoesBack) {
    FrmChangeSkin& f = open();
    // Leaves the starting folder first; otherwise lists that stay where they are would look the
    // same as lists that are reset.
    openFolder(f, "Second");
    f.drvPrincipal.choose(1);
    EXPECT_EQ(f.drvPrincipal.drive(), "Data");
    EXPECT_EQ(f.dirPrincipal.path(), platform::joinPath(skins(), "Second"));
    EXPECT_EQ(f.filePrincipal.path(), platform::joinPath(skins(), "Second"));
    EXPECT_TRUE(run.sim().dialogs.shown.empty());
}

// Change with no file chosen keeps the user's skin, says what to do and leaves the dialog
// open for the choice.
TEST_F(Chooser, ChangeWithNoFileSelectedKeepsTheSkinAndAsksForOne) {
    FrmChangeSkin& f = open();
    openFolder(f, "Second");
    ASSERT_TRUE(f.filePrincipal.select("Second.ini"));
    // Makes a skin other than the built-in one current, so that keeping it below can be told from
    // falling back to the default.
    f.cmdChange.click();
    ASSERT_EQ(app().defs.CurrentSkinFile, "Second.ini");

    FrmChangeSkin& again = open();
    ASSERT_EQ(again.filePrincipal.fileName(), "");
    again.cmdChange.click();
    ASSERT_EQ(run.sim().dialogs.shown.size(), 1u);
    EXPECT_EQ(run.sim().dialogs.shown[0].text, "Select a skin's .ini file in the list.");
    EXPECT_EQ(app().defs.CurrentSkinFile, "Second.ini");
    EXPECT_TRUE(app().frmChangeSkin.loaded());
    EXPECT_FALSE(app().frmMain.enabled()) << "the dialog still holds the window";
}
