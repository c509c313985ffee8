/*
 * Makes the window system refuse a skin's outline for having too many rectangles and checks what
 * the program falls back to. The fixture writes both skins and lowers the shape limit; the tests
 * then bring in the dithered skin through the stored settings before start() or through ReloadSkin
 * on a running program. The last test lowers the limit further, so that even the default skin's
 * outline is refused and the windows stay uncut.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "skins/modSkins.h"
#include "support/sim_run.h"

using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

namespace fs = std::filesystem;

// The test skin as the default, and beside it a skin whose picture alternates the
// transparent colour and another in every pixel: 600 rectangles, more than the window
// system of these tests takes.
class RefusedShape : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        TestSkin dithered;
        // Row 0 starts at x = 1 and row 1 at x = 0, so the painted pixels form a checkerboard, 20
        // of 40 in each of 30 rows. The pixels left between them share no side, so the outline
        // can't be merged into larger rectangles.
        for (int32_t y = 0; y < 30; ++y)
            for (int32_t x = (y + 1) % 2; x < 40; x += 2) dithered.main.setPixel(x, y, forms::rgb(255, 0, 255));
        dithered.write(folder(), "Dithered.ini");
        // The default skin's outline stays within this limit, as expectDefaultSkinShaped needs.
        run.sim().windows.shapeLimit = 100;
    }
    std::string folder() const { return (fs::path(run.programFolder()) / "Dithered").string(); }
    void storeDitheredAsCurrent() {
        const std::string key = "Software\\Orvek Software\\Lentix";
        auto& store = run.sim().settings;
        // ProgramPath has to name this run's folder: the load drops the stored skin when it
        // differs, and the test would start on the default skin without a message.
        store.set(platform::kCurrentUser, key, "ProgramPath", {platform::kRegSz, run.programFolder() + '\0'});
        store.set(platform::kCurrentUser, key + "\\Skins", "CurrentSkinPath", {platform::kRegSz, folder() + '\0'});
        store.set(platform::kCurrentUser, key + "\\Skins", "CurrentSkinFile", {platform::kRegSz, std::string("Dithered.ini") + '\0'});
    }
    std::string message() const {
        return "The desktop can't cut the windows to the outline of the skin '" + platform::joinPath(folder(), "Dithered.ini") +
               "'. Lentix will load the default skin '" + platform::joinPath(run.builtInSkinFolder(), "Rdx6g.ini") + "'.";
    }
    // The default skin is current and both windows have its outline.
    void expectDefaultSkinShaped() {
        Lentix& app = run.app();
        EXPECT_EQ(app.defs.CurrentSkinPath, run.builtInSkinFolder());
        EXPECT_EQ(app.defs.CurrentSkinFile, "Rdx6g.ini");
        ASSERT_TRUE(app.frmMain.region());
        EXPECT_FALSE(app.frmMain.region()->contains({0, 0})) << "the default skin's magenta corner is cut";
        EXPECT_TRUE(app.frmMain.region()->contains({1, 0}));
        EXPECT_TRUE(app.frmShade.region());
        EXPECT_TRUE(app.frmMain.visible());
    }
    SimRun run;
};

}  // namespace

TEST_F(RefusedShape, AtStartIsToldAndTheDefaultSkinTakesItsPlace) {
    storeDitheredAsCurrent();
    ASSERT_FALSE(run.start());
    const auto& shown = run.sim().dialogs.shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, message());
    EXPECT_EQ(shown[0].style, 16);
    expectDefaultSkinShaped();
}

TEST_F(RefusedShape, AtReloadIsToldAndTheDefaultSkinTakesItsPlace) {
    ASSERT_FALSE(run.start());
    ReloadSkin(run.app(), folder(), "Dithered.ini");
    const auto& shown = run.sim().dialogs.shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, message());
    expectDefaultSkinShaped();
}

TEST_F(RefusedShape, RefusedForTheDefaultSkinTooLeavesBothWindowsWholeAndRunning) {
    // One rectangle can't leave out the default skin's corner pixel, so this limit refuses its
    // outline as well.
    run.sim().windows.shapeLimit = 1;
    storeDitheredAsCurrent();
    ASSERT_FALSE(run.start());
    EXPECT_EQ(run.sim().dialogs.shown.size(), 1u) << "one message, no fatal one";
    EXPECT_EQ(run.app().defs.CurrentSkinFile, "Rdx6g.ini");
    EXPECT_FALSE(run.app().frmMain.region()) << "the window shows its whole rectangle, as the desktop does";
    EXPECT_FALSE(run.app().frmShade.region());
    EXPECT_TRUE(run.app().frmMain.visible());
    EXPECT_FALSE(run.sim().process.ended);
}
