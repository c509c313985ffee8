#include <gtest/gtest.h>

#include <filesystem>

#include "app/modMain.h"
#include "platform/files.h"
#include "support/sim_run.h"

using forms::vbFalse;
using forms::vbTrue;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

const char* const kFatal = "Lentix can't load any of the skins properly. Lentix will exit! Please submit a valid skin.";
const char* const kErrorTitle = ":: Lentix [ Error Message ] ::";

}  // namespace

TEST(StartUp, HideAllElementsLeavesEveryElementHiddenTinyAndOutside) {
    SimRun run;
    FrmMain& f = run.app().frmMain;
    f.lblExit.setCaption("stale");
    f.lblExit.setToolTipText("stale");
    f.lblExit.setBackStyle(1);
    HideAllElements(run.app());

    EXPECT_EQ(f.width(), 150);
    EXPECT_EQ(f.height(), 150);
    for (const forms::Control* c : f.controls()) {
        SCOPED_TRACE(c->name());
        EXPECT_FALSE(c->visible());
        EXPECT_EQ(c->pixelRect(), (forms::Rect{-100, -100, 5, 5}));
        if (c->kind() != forms::ControlKind::Label) continue;
        const auto* label = static_cast<const forms::Label*>(c);
        EXPECT_EQ(label->caption(), "");
        EXPECT_EQ(label->toolTipText(), "");
        EXPECT_EQ(label->backStyle(), 0);
    }
}

TEST(StartUp, FirstRunShowsTheBuiltInSkinAtTheTopLeftCornerAt100Percent) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    ASSERT_FALSE(run.start());

    Lentix& app = run.app();
    EXPECT_TRUE(run.sim().dialogs.shown.empty());
    EXPECT_TRUE(app.frmMain.visible());
    EXPECT_EQ(app.frmMain.pixelBounds(), (forms::Rect{0, 0, 40, 30}));
    EXPECT_EQ(app.defs.CurrentSkinPath, run.builtInSkinFolder());
    EXPECT_EQ(app.defs.CurrentSkinFile, "Rdx6g.ini");
    EXPECT_EQ(app.defs.OnTopFlag, vbFalse);
    EXPECT_EQ(app.defs.GridFlag, vbFalse);
    // The slider receives 0.1: zoom 1, its caption, the knob a tenth along its travel of 10.
    EXPECT_EQ(app.defs.ZoomFactor, 1.0f);
    EXPECT_EQ(app.defs.SliderPercent, 0.1f);
    EXPECT_EQ(app.frmMain.lblZoom.caption(), "100%");
    EXPECT_EQ(app.frmMain.picSlider.left(), 21);
    EXPECT_EQ(app.defs.LastMouseX, -100);
    ASSERT_TRUE(app.frmMain.region());
    EXPECT_FALSE(app.frmMain.region()->contains({0, 0})) << "the magenta corner is cut out";
    EXPECT_TRUE(app.frmShade.region()->contains({1, 0}));
    EXPECT_FALSE(app.frmShade.visible());
}

TEST(StartUp, WithoutAnyValidSkinTheProgramEndsAfterTheFatalMessage) {
    SimRun run;
    ASSERT_TRUE(run.start());

    const auto& shown = run.sim().dialogs.shown;
    const std::string ini = platform::joinPath(run.builtInSkinFolder(), "Rdx6g.ini");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "File '" + ini + "' not found! Lentix will load the default skin.");
    EXPECT_EQ(shown[1].text, shown[0].text) << "the default skin is tried as well";
    EXPECT_EQ(shown[2].text, kFatal);
    for (const auto& m : shown) {
        EXPECT_EQ(m.title, kErrorTitle);
        EXPECT_EQ(m.style, 16);
    }
    EXPECT_TRUE(run.sim().process.ended);
    EXPECT_FALSE(run.app().frmMain.visible());
}

TEST(StartUp, AStoredSkinThatIsGoneFallsBackToTheDefaultSkin) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    const std::string main = "Software\\Orvek Software\\Lentix";
    const std::string gone = run.programFolder() + "/Skins/Gone";
    auto& store = run.sim().settings;
    store.set(platform::kCurrentUser, main, "ProgramPath", {platform::kRegSz, run.programFolder() + '\0'});
    store.set(platform::kCurrentUser, main + "\\Skins", "CurrentSkinPath", {platform::kRegSz, gone + '\0'});
    store.set(platform::kCurrentUser, main + "\\Skins", "CurrentSkinFile", {platform::kRegSz, std::string("Gone.ini") + '\0'});
    ASSERT_FALSE(run.start());

    const auto& shown = run.sim().dialogs.shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "File '" + platform::joinPath(gone, "Gone.ini") + "' not found! Lentix will load the default skin.");
    EXPECT_TRUE(run.app().frmMain.visible());
    EXPECT_EQ(run.app().frmMain.width(), 40 * 15) << "the default skin's size";
}

TEST(StartUp, AStoredSkinInAFolderNamedBeyondAsciiLoads) {
    // Letters of the Western code page, and letters of none that Windows gives a Western user.
    for (const char* name : {"Gr\u00FCn", "\u0394\u03B7\u03BC\u03AE\u03C4\u03C1\u03B7\u03C2", "\u7A0B\u5E8F"}) {
        SCOPED_TRACE(name);
        SimRun run;
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        TestSkin stored;
        stored.main.fill(forms::rgb(0, 120, 240));
        const std::string folder = platform::joinPath(platform::joinPath(run.programFolder(), "Skins"), name);
        const std::string file = std::string(name) + ".ini";
        stored.write(folder, file);
        const std::string main = "Software\\Orvek Software\\Lentix";
        auto& store = run.sim().settings;
        store.set(platform::kCurrentUser, main, "ProgramPath", {platform::kRegSz, run.programFolder() + '\0'});
        store.set(platform::kCurrentUser, main + "\\Skins", "CurrentSkinPath", {platform::kRegSz, folder + '\0'});
        store.set(platform::kCurrentUser, main + "\\Skins", "CurrentSkinFile", {platform::kRegSz, file + '\0'});
        ASSERT_FALSE(run.start());

        EXPECT_TRUE(run.sim().dialogs.shown.empty()) << run.sim().dialogs.shown.front().text;
        EXPECT_EQ(run.app().defs.CurrentSkinPath, folder);
        EXPECT_EQ(run.app().frmMain.surface().pixel(20, 20), forms::rgb(0, 120, 240)) << "the stored skin's picture";
    }
}

TEST(StartUp, TicksGoOnWhileAStartUpMessageIsOpen) {
    SimRun run;
    TestSkin skin;
    skin.set("Image Files", "Over", "missing.bmp");
    skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
    run.sim().desktop.setCursor({7, 8});
    int ticksDuringBoxes = 0;
    run.sim().dialogs.whileOpen = [&](const sim::Message&) {
        run.ticks(3);
        ++ticksDuringBoxes;
        EXPECT_EQ(run.app().frmMain.lblMouseX.caption(), "7") << "the tick runs on the hidden elements";
    };
    EXPECT_TRUE(run.start());
    EXPECT_EQ(ticksDuringBoxes, 3);
}

TEST(StartUp, FileExistsIsTrueOnlyForOrdinaryFiles) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    EXPECT_EQ(FileExists(run.app(), run.builtInSkinFolder() + "/Rdx6g.ini"), vbTrue);
    EXPECT_EQ(FileExists(run.app(), run.builtInSkinFolder()), vbFalse) << "a folder";
    EXPECT_EQ(FileExists(run.app(), run.programFolder() + "/no/such/folder/x.ini"), vbFalse);
    EXPECT_EQ(FileExists(run.app(), ""), vbFalse);
    EXPECT_EQ(FileExists(run.app(), run.programFolder() + "/\xFF\xFE.ini"), vbFalse) << "a name that is no UTF-8";
    EXPECT_TRUE(run.sim().dialogs.shown.empty());
}

TEST(StartUp, ShowErrorReturnsUnlessAskedToQuit) {
    SimRun run;
    ShowError(run.app(), "Something went wrong.", vbFalse);
    ASSERT_EQ(run.sim().dialogs.shown.size(), 1u);
    EXPECT_EQ(run.sim().dialogs.shown[0].text, "Something went wrong.");
    EXPECT_FALSE(run.sim().process.ended);
    EXPECT_THROW(ShowError(run.app(), "Fatal.", vbTrue), sim::ProgramEnded);
    EXPECT_TRUE(run.sim().process.ended);
}

TEST(StartUp, TheShippedDefaultSkinLoadsCleanly) {
    SimRun run;
    run.installDefaultSkin();
    ASSERT_FALSE(run.start());
    const Lentix& app = run.app();
    EXPECT_TRUE(run.sim().dialogs.shown.empty()) << run.sim().dialogs.shown.at(0).text;
    EXPECT_EQ(app.defs.SkinName, "Rdx6g");
    const forms::Rect window = app.frmMain.pixelBounds();
    EXPECT_FALSE(app.frmMain.region()->contains({0, 0})) << "rounded corners are cut out";
    EXPECT_TRUE(app.frmMain.region()->contains({window.w / 2, window.h / 2}));
    EXPECT_TRUE(app.frmShade.region()->contains({app.frmShade.pixelBounds().w / 2, 1}));
    for (const forms::Control* c : app.frmMain.controls()) {
        if (!c->visible()) continue;
        SCOPED_TRACE(c->name());
        const forms::Point corner{c->pixelRect().x, c->pixelRect().y};
        EXPECT_TRUE(app.frmMain.region()->contains(corner)) << "every element lies inside the outline";
    }
}
