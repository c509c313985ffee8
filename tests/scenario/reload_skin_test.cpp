/*
 * Reloads skins in a running program and checks what is kept, what is replaced and what the
 * program falls back to. The tests call ReloadSkin and then read the program's state, its windows
 * and the message boxes shown. The zoom percent has to survive a change of skin, while a skin that
 * fails to load leads to the default skin, then to the built-in one, and at last to the end of the
 * program with its settings written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "skins/modSkins.h"
#include "platform/files.h"
#include "support/sim_run.h"

using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

namespace fs = std::filesystem;

// A started program on the test skin as its default, zoomed to 300 %.
class Reload : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        ASSERT_FALSE(run.start());
        // A slider fraction of 0.3 becomes zoom factor 3.0, the value the tests expect again after
        // a reload.
        SetSlider(app(), 0.3f);
        DoSlider(app(), 0.3f);
    }
    Lentix& app() { return run.app(); }
    modDefs& d() { return run.app().defs; }
    const std::vector<sim::Message>& messages() { return run.sim().dialogs.shown; }
    std::string other() { return (fs::path(run.programFolder()) / "Other").string(); }
    SimRun run;
};

}  // namespace

TEST_F(Reload, WithUnchangedFilesLooksTheSameAndPutsTheKnobBack) {
    const forms::Image surface = app().frmMain.surface();
    const auto region = app().frmMain.region();
    forms::PictureBox& knob = app().frmMain.picSlider;
    // 33 lies beyond the track, which runs from 20 to 30, so a knob at 23 afterwards must come
    // from the kept percent and not from where it stood.
    knob.move(33, knob.top(), knob.width(), knob.height());  // where a drag left it

    ReloadSkin(app(), d().CurrentSkinPath, d().CurrentSkinFile);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(app().frmMain.surface(), surface);
    EXPECT_EQ(app().frmMain.region(), region);
    EXPECT_EQ(knob.left(), 23);  // 20 + 30 % of 10
    EXPECT_EQ(d().ZoomFactor, 3.0f);
    EXPECT_EQ(app().frmMain.lblZoom.caption(), "300%");
}

TEST_F(Reload, ToASkinWithALongerTrackKeepsThePercent) {
    TestSkin longer;
    longer.set("Window", "NormalSize", "80,30");
    longer.main = forms::Image(80, 30, forms::rgb(90, 90, 90));
    longer.set("General", "Slider", "20,25,50,0,0,0,0,0,3,4");
    longer.write(other(), "Longer.ini");
    ReloadSkin(app(), other(), "Longer.ini");
    EXPECT_EQ(d().CurrentSkinPath, other());
    EXPECT_EQ(d().CurrentSkinFile, "Longer.ini");
    EXPECT_EQ(app().frmMain.picSlider.left(), 35);  // 20 + 30 % of 50
    EXPECT_EQ(app().frmMain.pixelBounds().w, 80);
    EXPECT_TRUE(app().frmMain.region()->contains({79, 15}));
    EXPECT_EQ(d().ZoomFactor, 3.0f);
    EXPECT_EQ(app().frmMain.lblZoom.caption(), "300%");
}

TEST_F(Reload, APercentBelowTheFirstStepTakesTheFirstStep) {
    // As 0.3 stands for 300 %, this would be 0.5 % of the same scale's 100 steps, or a zoom of 5
    // %, under the lowest zoom of 10 %.
    d().SliderPercent = 0.005f;
    ReloadSkin(app(), d().CurrentSkinPath, d().CurrentSkinFile);
    EXPECT_EQ(app().frmMain.lblZoom.caption(), "10%");
    EXPECT_EQ(d().ZoomFactor, 0.1f);
}

TEST_F(Reload, AGoneSkinFallsBackToTheDefault) {
    // The skin is loaded once while its file exists, which makes it current. Only then is the file
    // removed, so the second reload meets a current skin that is gone.
    TestSkin().write(other(), "Gone.ini");
    ReloadSkin(app(), other(), "Gone.ini");
    fs::remove(fs::path(other()) / "Gone.ini");

    ReloadSkin(app(), d().CurrentSkinPath, d().CurrentSkinFile);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "File '" + platform::joinPath(other(), "Gone.ini") + "' not found! Lentix will load the default skin.");
    EXPECT_EQ(d().CurrentSkinPath, d().DefaultSkinPath);
    EXPECT_EQ(d().CurrentSkinFile, "Rdx6g.ini");
    EXPECT_EQ(d().ZoomFactor, 3.0f);
}

TEST_F(Reload, NoSkinLeftEndsTheProgramWithTheSettingsSaved) {
    fs::remove_all(run.builtInSkinFolder());
    EXPECT_THROW(ReloadSkin(app(), other(), "Missing.ini"), sim::ProgramEnded);
    ASSERT_EQ(messages().size(), 3u) << "the default is the built-in skin, tried once";
    EXPECT_EQ(messages()[2].text, "Lentix can't load any of the skins properly. Lentix will exit! Please submit a valid skin.");
    EXPECT_EQ(run.sim().process.status, EXIT_FAILURE);
    bool saved = false;
    // Settings are written at the exit and not before, so finding this value shows that the
    // failure still went through the saving.
    for (const auto& v : run.sim().settings.values()) saved = saved || v.name == "CurrentSkinFile";
    EXPECT_TRUE(saved);
}

TEST_F(Reload, ABrokenDefaultSkinFallsBackToTheBuiltInSkin) {
    TestSkin sizeless;
    sizeless.set("Window", "ShadeSize", "0,0");
    sizeless.write(other(), "Sizeless.ini");
    // With a default that differs from the built-in skin the fallback has two steps: from
    // Missing.ini to Sizeless.ini, and from there to the built-in Rdx6g.ini.
    d().DefaultSkinPath = other();
    d().DefaultSkinFile = "Sizeless.ini";

    ReloadSkin(app(), other(), "Missing.ini");
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_NE(messages()[1].text.find("'ShadeSize' in [Window]: '0,0'"), std::string::npos) << messages()[1].text;
    EXPECT_EQ(d().CurrentSkinPath, run.builtInSkinFolder());
    EXPECT_EQ(d().CurrentSkinFile, "Rdx6g.ini");
    EXPECT_EQ(d().DefaultSkinPath, other()) << "the default stays as the user set it";
    EXPECT_EQ(app().frmShade.pixelBounds().w, 20);
    EXPECT_EQ(d().ZoomFactor, 3.0f);

    fs::remove_all(run.builtInSkinFolder());
    // Emptied so that the count starts at zero: Missing.ini, Sizeless.ini, the removed built-in
    // skin and the exit give four boxes, the built-in skin's at index 2.
    run.sim().dialogs.shown.clear();
    EXPECT_THROW(ReloadSkin(app(), other(), "Missing.ini"), sim::ProgramEnded);
    ASSERT_EQ(messages().size(), 4u);
    EXPECT_EQ(messages()[2].text, "File '" + platform::joinPath(run.builtInSkinFolder(), "Rdx6g.ini") +
                                      "' not found! Lentix will load the default skin.");
    EXPECT_EQ(run.sim().process.status, EXIT_FAILURE);
}
