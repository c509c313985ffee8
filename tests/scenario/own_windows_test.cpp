// The program never samples its own windows: over them the readouts, the swatch and the view
// keep the last sample taken outside, which every copy and hold takes; with the main window
// away, a hotkey takes the pixel under the pointer at that moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chrome/caption_buttons.h"
#include "chrome/shade_mode.h"
#include "picker/hold.h"
#include "picker/wheel_zoom.h"
#include "support/sim_run.h"

using forms::rgb;
using platform::KeyCombination;
using testing_support::SimRun;
using testing_support::TestSkin;
using Texts = std::vector<std::string>;

namespace {

constexpr uint32_t kCtrlAlt = platform::modifier::kCtrl | platform::modifier::kAlt;

forms::Colour marker(int32_t x, int32_t y) { return rgb(x & 0xFF, y & 0xFF, 77); }

// A started program, its window at (500, 400) over a desktop of markers, the pointer
// sampled at (300, 200) and then on its way onto the window.
class OwnWindows : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x) desktop().setPixel({x, y}, marker(x, y));
        ASSERT_FALSE(run.start());
        app().frmMain.windowMoved({500, 400});
        desktop().setCursor({300, 200});
        run.ticks(1);
    }
    Lentix& app() { return run.app(); }
    FrmMain& f() { return app().frmMain; }
    sim::Desktop& desktop() { return run.sim().desktop; }
    const Texts& clipboard() { return run.sim().clipboard.texts; }
    Texts readouts() {
        return {f().lblMouseX.caption(), f().lblMouseY.caption(), f().lblRed.caption(),
                f().lblGreen.caption(), f().lblBlue.caption(), f().lblHTML.caption()};
    }
    // The view's centre pixel: the one it magnifies around.
    forms::Colour viewCentre() { return *f().picZoom.image().pixel(7, 5); }
    forms::Point onWindow(int32_t x, int32_t y) { return {500 + x, 400 + y}; }
    void hotkey(const char* key) { ASSERT_TRUE(run.sim().hotkeys.press(KeyCombination{kCtrlAlt, key})); }
    SimRun run;
};

const Texts kAt300And200{"300", "200", "44", "200", "77", "#2CC84D"};

}  // namespace

TEST_F(OwnWindows, OverTheWindowNothingIsReadAndTheSwatchTheMenuAndAHoldTakeTheLastSampleOutside) {
    desktop().setCursor(onWindow(5, 3));
    run.ticks(6);  // past the redraw at rest
    EXPECT_EQ(readouts(), kAt300And200) << "the X and Y of that sample too";
    EXPECT_EQ(f().picColor.backColour(), marker(300, 200));
    EXPECT_EQ(viewCentre(), marker(300, 200));

    run.sim().pointer.click(onWindow(29, 13));  // the swatch
    EXPECT_EQ(clipboard(), (Texts{"#2CC84D"}));

    run.sim().windows.menuAnswers.push_back("Co&py Colour");
    run.sim().pointer.click(onWindow(4, 3), forms::vbRightButton);
    EXPECT_EQ(clipboard(), (Texts{"#2CC84D", "#2CC84D"}));

    run.sim().pointer.click(onWindow(5, 10), forms::vbMiddleButton);  // the view
    ASSERT_TRUE(IsHeld(app()));
    EXPECT_EQ(app().view.frozen->at, (forms::Point{300, 200}));
    EXPECT_EQ(app().view.frozen->colour, marker(300, 200));
}

TEST_F(OwnWindows, AHotkeyOverTheWindowTakesTheLastSampleOutsideAndElsewhereThePixelThere) {
    desktop().setCursor(onWindow(5, 3));
    run.ticks(1);
    hotkey("C");
    EXPECT_EQ(clipboard(), (Texts{"#2CC84D"}));
    desktop().setCursor({10, 20});
    hotkey("C");  // before any tick
    EXPECT_EQ(clipboard().back(), "#0A144D");
}

TEST_F(OwnWindows, ANewZoomOrTheGridOverTheWindowRedrawsTheViewAtTheLastSampleOutside) {
    desktop().setCursor(onWindow(5, 3));
    run.ticks(1);
    const forms::Image atFirstZoom = f().picZoom.image();
    WheelZoom(app(), 5);
    run.ticks(1);
    EXPECT_EQ(readouts(), kAt300And200);
    const forms::Image zoomed = f().picZoom.image();
    EXPECT_FALSE(zoomed == atFirstZoom);
    desktop().setCursor({300, 200});
    run.ticks(1);
    EXPECT_TRUE(f().picZoom.image() == zoomed) << "the view is redrawn around the place outside";
    desktop().setCursor(onWindow(5, 3));

    WheelZoom(app(), 30);  // up to where the grid shows
    run.ticks(1);
    const forms::Image withoutGrid = f().picZoom.image();
    lblGrid_Click(app());
    run.ticks(1);
    EXPECT_FALSE(f().picZoom.image() == withoutGrid) << "the grid shows without leaving the window";
    EXPECT_EQ(readouts(), kAt300And200);
}

TEST_F(OwnWindows, BeforeAnySampleOutsideTheReadoutsShowNothingAndACopyCopiesNothing) {
    SimRun fresh;
    TestSkin().write(fresh.builtInSkinFolder(), "Rdx6g.ini");
    fresh.sim().desktop.setCursor({5, 5});  // where the window starts
    ASSERT_FALSE(fresh.start());
    fresh.ticks(6);
    EXPECT_EQ(fresh.app().frmMain.lblMouseX.caption(), "");
    fresh.sim().pointer.click({29, 13});
    EXPECT_TRUE(fresh.sim().clipboard.texts.empty());
    EXPECT_EQ(fresh.app().frmMain.lblHTML.caption(), "No colour");
}

TEST_F(OwnWindows, WithTheWindowAwayAHoldOrACopyTakesThePixelUnderThePointerThen) {
    for (const bool shade : {false, true}) {
        SCOPED_TRACE(shade ? "shade" : "tray");
        if (shade) lblWindowShade_Click(app());
        else lblMinimize_Click(app());
        ASSERT_EQ(f().windowState(), forms::WindowState::Minimized);
        const forms::Point at = shade ? forms::Point{70, 80} : forms::Point{50, 60};
        desktop().setCursor(at);
        hotkey("H");
        ASSERT_TRUE(IsHeld(app()));
        EXPECT_EQ(app().view.frozen->at, at);
        desktop().setCursor({600, 10});
        hotkey("C");
        EXPECT_EQ(clipboard().back(), shade ? "#46504D" : "#323C4D") << "the held colour, not the last one shown";
        hotkey("H");
        ASSERT_FALSE(IsHeld(app()));
        if (!shade) {
            // From the tray's menu, with the pointer where the menu was.
            desktop().setCursor({20, 30});
            run.sim().windows.menuAnswers.push_back("Co&py Colour");
            run.sim().tray.notify(platform::mouse_message::kRightDown);
            EXPECT_EQ(clipboard().back(), "#141E4D");
        }
        BringBack(app());
        ASSERT_EQ(f().windowState(), forms::WindowState::Normal);
    }
}
