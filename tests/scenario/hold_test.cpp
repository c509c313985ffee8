#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picker/copy_colour.h"
#include "picker/hold.h"
#include "skins/modSkins.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

forms::Colour marker(int32_t x, int32_t y) { return rgb(x & 0xFF, y & 0xFF, 77); }

// A started program, its window at (500, 400) over a desktop of markers, the pointer
// resting on (300, 200) and sampled there.
class Hold : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin skin;
        skin.set("Window", "NormalSize", "120,70");
        skin.set("General", "ZoomArea", "0,0,95,51,Panel,View");
        skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x) desktop().setPixel({x, y}, marker(x, y));
        ASSERT_FALSE(run.start());
        app().frmMain.windowMoved({500, 400});
        desktop().setCursor({300, 200});
        run.ticks(1);
    }
    Lentix& app() { return run.app(); }
    sim::Desktop& desktop() { return run.sim().desktop; }
    std::vector<std::string> readouts() {
        FrmMain& f = app().frmMain;
        return {f.lblMouseX.caption(), f.lblMouseY.caption(), f.lblRed.caption(),
                f.lblGreen.caption(), f.lblBlue.caption(), f.lblHTML.caption()};
    }
    forms::Image view() { return app().frmMain.picZoom.image(); }
    // The view's corner pixel is the frame's red or white, never a marker's colour.
    bool framed() {
        const forms::Colour c = *app().frmMain.picZoom.image().pixel(1, 0);
        return c == rgb(255, 0, 0) || c == rgb(255, 255, 255);
    }
    void middleClickOnView() { run.sim().pointer.click({510, 410}, forms::vbMiddleButton); }
    SimRun run;
};

const std::vector<std::string> kAt300And200{"300", "200", "44", "200", "77", "#2CC84D"};

}  // namespace

TEST_F(Hold, KeepsReadoutsSwatchAndViewAcrossTicksWhileThePointerMoves) {
    EXPECT_EQ(readouts(), kAt300And200);
    ToggleHold(app());
    EXPECT_TRUE(IsHeld(app()));
    EXPECT_TRUE(framed());
    const forms::Image held = view();
    for (const forms::Point p : {forms::Point{10, 20}, forms::Point{301, 200}, forms::Point{600, 10}}) {
        desktop().setCursor(p);
        run.ticks(6);  // past the redraw at rest, too
        EXPECT_EQ(readouts(), kAt300And200);
        EXPECT_EQ(app().frmMain.picColor.backColour(), marker(300, 200));
        EXPECT_TRUE(view() == held);
    }
    ToggleHold(app());
    run.ticks(1);
    EXPECT_EQ(readouts()[0], "600");
    EXPECT_FALSE(framed()) << "the frame goes with the next redraw";
}

TEST_F(Hold, AMiddleClickOnTheViewHoldsWhatShowedBeforeThePointerCameOver) {
    // On its way to the view the pointer crosses the window, whose own pixels are not what
    // the user came to hold: the readouts keep the last sample taken off it.
    desktop().setCursor({505, 405});
    run.ticks(6);
    ASSERT_EQ(readouts(), kAt300And200);
    middleClickOnView();
    EXPECT_TRUE(IsHeld(app()));
    EXPECT_EQ(readouts(), kAt300And200);
    EXPECT_EQ(app().frmMain.picColor.backColour(), marker(300, 200));
    EXPECT_EQ(*app().frmMain.picZoom.image().pixel(47, 25), marker(300, 200)) << "the view centres the held pixel";
    EXPECT_TRUE(framed());
    run.ticks(6);
    EXPECT_EQ(readouts(), kAt300And200);

    middleClickOnView();
    EXPECT_FALSE(IsHeld(app()));
    run.ticks(1);
    EXPECT_EQ(readouts(), kAt300And200) << "still on the window";
    EXPECT_FALSE(framed()) << "the view is drawn again without the frame";
    desktop().setCursor({600, 10});
    run.ticks(1);
    EXPECT_EQ(readouts()[0], "600") << "the readouts follow the pointer again";
    // A left or right press on the view is no hold.
    run.sim().pointer.click({510, 410});
    EXPECT_FALSE(IsHeld(app()));
}

TEST_F(Hold, ASkinReloadKeepsItAndANewZoomRedrawsTheHeldPlace) {
    ToggleHold(app());
    desktop().setCursor({20, 30});
    ReloadSkin(app(), app().defs.CurrentSkinPath, app().defs.CurrentSkinFile);
    EXPECT_TRUE(IsHeld(app()));
    EXPECT_EQ(readouts(), kAt300And200);
    EXPECT_EQ(app().frmMain.picColor.backColour(), marker(300, 200)) << "the skin's swatch colour gives way";
    EXPECT_TRUE(framed());
    run.ticks(6);
    EXPECT_EQ(readouts(), kAt300And200);
    EXPECT_EQ(*app().frmMain.picZoom.image().pixel(47, 25), marker(300, 200));

    // At 500 % the held pixel is source column 9, view columns 45 to 49.
    SetSlider(app(), 0.5f);
    DoSlider(app(), 0.5f);
    run.ticks(1);
    EXPECT_EQ(*app().frmMain.picZoom.image().pixel(49, 25), marker(300, 200));
    EXPECT_EQ(*app().frmMain.picZoom.image().pixel(50, 25), marker(301, 200));
    EXPECT_EQ(readouts(), kAt300And200);
    EXPECT_TRUE(framed());
}

TEST_F(Hold, AColourThatCouldNotBeReadIsNeitherHeldNorCopied) {
    // The swatch still has the colour read before; the pixel under the pointer now has none.
    desktop().setUnreadable(true);
    run.ticks(1);
    CopyColour(app());
    ASSERT_EQ(app().frmMain.lblHTML.caption(), "No colour");
    ToggleHold(app());  // within the copy's second of feedback
    ASSERT_TRUE(IsHeld(app()));
    EXPECT_EQ(readouts(), (std::vector<std::string>{"300", "200", "-", "-", "-", "No colour"}));
    run.ticks(kFeedbackTicks);
    EXPECT_EQ(readouts(), (std::vector<std::string>{"300", "200", "-", "-", "-", "-"}));

    desktop().setUnreadable(false);
    run.ticks(6);
    CopyColour(app());
    EXPECT_TRUE(run.sim().clipboard.texts.empty()) << "the held sample has no colour to copy";
    EXPECT_EQ(app().frmMain.lblHTML.caption(), "No colour");
}
