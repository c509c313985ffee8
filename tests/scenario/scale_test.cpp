/*
 * Puts a window on a screen of scale 2 and checks that it doubles in device pixels while the
 * skin's own sizes stay the same. The second screen is added before the program starts on the
 * first; the tests then move the window by its twips or by a pointer drag and compare bounds,
 * outline, pointer hits and the zoomed view. The last test carries the saved place over into a
 * second run.
 */
#include <gtest/gtest.h>

#include "app/modMain.h"
#include "magnifier/modLentix.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

// Every pixel of the second screen carries its own coordinates.
forms::Colour marker(int32_t x, int32_t y) { return rgb(x & 0xFF, y & 0xFF, 99); }

constexpr forms::Rect kScale2Screen{640, 0, 640, 480};

// A program started on the first screen (scale 1), beside a second screen of scale 2.
class Scale : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin skin;
        skin.set("Window", "NormalSize", "100,60");
        skin.set("General", "ZoomArea", "1,7,45,21,Panel,View");
        skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
        run.sim().desktop.addScreen(kScale2Screen, 0, 2);
        for (int32_t y = 0; y < kScale2Screen.h; ++y)
            for (int32_t x = kScale2Screen.x; x < kScale2Screen.right(); ++x) run.sim().desktop.setPixel({x, y}, marker(x, y));
        ASSERT_FALSE(run.start());
    }
    FrmMain& f() { return run.app().frmMain; }
    // Places the window by the program's own twips, as the settings do.
    void placeAt(forms::Point device) {
        // 15 twips make one device pixel whatever the screen's scale, so 700 becomes 10500.
        f().setLeft(static_cast<float>(device.x * 15));
        f().setTop(static_cast<float>(device.y * 15));
    }
    SimRun run;
};

}  // namespace

TEST_F(Scale, AWindowOnAScale2ScreenIsTwiceItsSkinInDevicePixels) {
    ASSERT_EQ(f().scale(), 1);
    EXPECT_EQ(f().deviceBounds(), (forms::Rect{0, 0, 100, 60}));
    placeAt({700, 100});
    EXPECT_EQ(f().scale(), 2);
    EXPECT_EQ(f().deviceBounds(), (forms::Rect{700, 100, 200, 120}));
    EXPECT_EQ(f().pixelBounds().w, 100) << "the program's sizes stay the skin's";
    EXPECT_EQ(f().left(), 700 * 15) << "the place is the device position";

    // The outline is cut in device pixels: a magenta corner pixel is a 2 x 2 hole.
    const sim::Windows& wm = run.sim().windows;
    EXPECT_EQ(wm.formAt({700, 100}), nullptr);
    EXPECT_EQ(wm.formAt({701, 101}), nullptr);
    EXPECT_EQ(wm.formAt({702, 100}), &f());
    EXPECT_EQ(wm.formAt({899, 119}), &f());
    EXPECT_EQ(wm.formAt({900, 119}), nullptr);
}

TEST_F(Scale, ThePointerReachesTheElementUnderItInClientPixels) {
    placeAt({700, 100});
    // Exit covers 30..38 x 1..5 of the skin: device 760..777 x 102..111.
    run.sim().pointer.moveTo({777, 111});
    // (777 - 700) / 2 = 38 and (111 - 100) / 2 = 5, the last pixel of Exit. Without the division
    // the click would land at 77, 11, outside it.
    EXPECT_THROW(run.sim().pointer.click({777, 111}), sim::ProgramEnded);
}

TEST_F(Scale, TheViewIsDeviceExactAndShowsTwiceAsMuchOfTheScreen) {
    placeAt({700, 100});
    forms::PictureBox& view = f().picZoom;
    ASSERT_EQ(view.image().width(), 90);
    ASSERT_EQ(view.image().height(), 42);
    const forms::Point pt{900, 300};
    struct Case { float zoom; int32_t blocks, dx, dy; };
    // At factor 1 the 90 x 42 view shows as many screen pixels, so it starts 45 left of the
    // pointer and 21 above it. At factor 3 it shows 30 x 14, each as a block of 3 x 3, and starts
    // 15 left and 7 above; view column 89 then shows 900 - 15 + 29 = 914.
    for (const Case& c : {Case{1.0f, 1, -45, -21}, Case{3.0f, 3, -15, -7}}) {
        SCOPED_TRACE(c.zoom);
        run.app().defs.ZoomFactor = c.zoom;
        DrawZoom(run.app(), pt);
        for (int32_t y = 0; y < 42; ++y)
            for (int32_t x = 0; x < 90; ++x)
                ASSERT_EQ(view.image().pixel(x, y), marker(pt.x + c.dx + x / c.blocks, pt.y + c.dy + y / c.blocks)) << x << "," << y;
    }
}

TEST_F(Scale, AWindowDraggedOntoTheOtherScreenTakesItsScaleWhenTheMoveEnds) {
    // The Move element (0..9 x 1..5) starts the window manager's move.
    run.sim().pointer.drag({4, 3}, {704, 103});
    EXPECT_EQ(f().pixelBounds().x, 700);
    EXPECT_EQ(f().scale(), 2);
    EXPECT_EQ(f().deviceBounds().w, 200);
    // The window's corner is at (700, 100), so the grab is 4, 3 device pixels into it, which is
    // skin pixel (2, 1) and still on the Move element. The drag leaves the window at (100, 100),
    // wholly on the first screen.
    run.sim().pointer.drag({704, 103}, {104, 103});
    EXPECT_EQ(f().scale(), 1);
    EXPECT_EQ(f().deviceBounds().w, 100);
}

TEST_F(Scale, APlaceSavedAtScale2OpensAtTheSameSpotAtTheNextStart) {
    placeAt({700, 100});
    EXPECT_THROW(QuitApp(run.app()), sim::ProgramEnded);

    SimRun next;
    TestSkin().write(next.builtInSkinFolder(), "Rdx6g.ini");
    // The screen must exist before start(), or the stored place would be off every monitor and be
    // pulled back.
    next.sim().desktop.addScreen(kScale2Screen, 0, 2);
    for (const auto& v : run.sim().settings.values()) next.sim().settings.set(platform::kCurrentUser, v.keyPath, v.name, v.value);
    ASSERT_FALSE(next.start());
    EXPECT_EQ(next.app().frmMain.deviceBounds().x, 700);
    EXPECT_EQ(next.app().frmMain.deviceBounds().y, 100);
    EXPECT_EQ(next.app().frmMain.scale(), 2);
}
