// The program started from an installed tree (bin/lentix, share/lentix/Skins), with the
// program folder that the installed program takes from its own folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/modRegistry.h"
#include "forms/form.h"
#include "platform/program_folder.h"
#include "support/sim_run.h"

namespace fs = std::filesystem;
using testing_support::TestSkin;

namespace {

// A tree installed below `prefix`, with the built-in skin and another one.
void Install(const fs::path& prefix) {
    fs::create_directories(prefix / "bin");
    TestSkin().write((prefix / "share/lentix/Skins/Rdx6g").string(), "Rdx6g.ini");
    TestSkin().write((prefix / "share/lentix/Skins/Other").string(), "Other.ini");
}

// One run of the installed program, whose settings outlive it.
struct InstalledRun {
    InstalledRun(const fs::path& prefix, platform::SettingsStore& store)
        : sim(platform::programFolderFor((prefix / "bin").string(), "../share/lentix")),
          services{sim.desktop, sim.windows, sim.dialogs, sim.process, sim.pictures, sim.profiles, store, sim.fileSystem, sim.tray, sim.clipboard,
                   sim.hotkeys, sim.keyboardGrab, sim.pointerWarp, sim.notifications, sim.monitorProfiles,
                   sim.dataFiles, sim.details, sim.palettes},
          app(services, sim.files) {
        sim.desktop.addScreen({0, 0, 640, 480}, forms::rgb(10, 20, 30));
        sim.attach(app.frmMain);
        sim.attach(app.frmShade);
        forms::runStartupForm(app.frmMain);
    }
    sim::Platform sim;
    platform::Services services;
    Lentix app;
};

}  // namespace

TEST(InstalledLayout, FindsTheBuiltInSkinAndTakesAMovedTreeForANewProgramFolder) {
    testing_support::TempFolder temp;
    const fs::path root = fs::canonical(temp.path());
    Install(root / "first");
    sim::Settings store;
    const std::string first = (root / "first/share/lentix").string();
    {
        InstalledRun run(root / "first", store);
        EXPECT_TRUE(run.sim.dialogs.shown.empty());
        EXPECT_EQ(run.app.files.programFolder(), first);
        EXPECT_EQ(run.app.defs.CurrentSkinPath, first + "/Skins/Rdx6g");
        // The user picks the other skin, which the next start loads.
        run.app.defs.CurrentSkinPath = first + "/Skins/Other";
        run.app.defs.CurrentSkinFile = "Other.ini";
        SaveSettings(run.app);
    }
    {
        InstalledRun run(root / "first", store);
        EXPECT_EQ(run.app.defs.CurrentSkinPath, first + "/Skins/Other");
    }
    fs::rename(root / "first", root / "moved");
    InstalledRun run(root / "moved", store);
    const std::string moved = (root / "moved/share/lentix").string();
    EXPECT_TRUE(run.sim.dialogs.shown.empty()) << "the skins stored under the old folder are not tried";
    EXPECT_EQ(run.app.files.programFolder(), moved);
    EXPECT_EQ(run.app.defs.CurrentSkinPath, moved + "/Skins/Rdx6g");
    EXPECT_EQ(run.app.defs.CurrentSkinFile, "Rdx6g.ini");
    EXPECT_EQ(run.app.defs.DefaultSkinPath, moved + "/Skins/Rdx6g");
}
