/*
 * Drags and double-clicks the zoom slider's knob with a simulated pointer and checks the knob's
 * place, the zoom caption and the zoom factor. The skin's Slider entry sets the track, so each
 * SliderRun writes a skin with the track under test before it starts the program. The knob's place
 * along the track gives a fraction from 0 to 1; floored to whole percent and multiplied by 10 it
 * is the zoom, with 10% as the least.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/sim_run.h"

using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

// A started program whose window is large enough for the knob's whole track.
struct SliderRun {
    // The window holds both ordinary tracks with the knob: 20 + 100 + 3 is 123 of 130 across, and
    // 10 + 60 + 4 is 74 of 80 down.
    explicit SliderRun(const char* slider) {
        TestSkin skin;
        skin.set("Window", "NormalSize", "130,80");
        skin.set("General", "Slider", slider);
        skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
        // EXPECT and not ASSERT, because the ASSERT macros cannot be used in a constructor.
        EXPECT_FALSE(run.start());
    }
    forms::PictureBox& knob() { return run.app().frmMain.picSlider; }
    std::string caption() { return run.app().frmMain.lblZoom.caption(); }
    float zoom() { return run.app().defs.ZoomFactor; }
    // Grabs the knob one pixel in from its corner and drags it by these offsets in turn.
    void drag(const std::vector<forms::Point>& offsets) {
        // Taken once, before the press. The offsets count from this point and not from each other,
        // so 40 then -90 ends 90 to the left of it.
        const forms::Point grab{static_cast<int32_t>(knob().left()) + 1, static_cast<int32_t>(knob().top()) + 1};
        run.sim().pointer.press(grab);
        for (const forms::Point& d : offsets) run.sim().pointer.moveTo({grab.x + d.x, grab.y + d.y});
        run.sim().pointer.release();
    }
    SimRun run;
};

constexpr const char* kHorizontal = "20,25,100,0,0,0,0,0,3,4";  // percent 0 at left 20
constexpr const char* kVertical = "100,10,0,60,0,0,0,0,3,4";    // percent 1 at top 10
constexpr const char* kLong = "20,25,150,0,0,0,0,0,3,4";       // past the window's right edge

}  // namespace

TEST(Slider, StartsAtOneHundredPercent) {
    SliderRun h(kHorizontal);
    EXPECT_EQ(h.knob().left(), 30);  // floor(100 x 0.100000001) from the start
    EXPECT_EQ(h.caption(), "100%");
    EXPECT_EQ(h.zoom(), 1.0f);
    SliderRun v(kVertical);
    EXPECT_EQ(v.knob().top(), 64);  // 60 - floor(60 x 0.100000001) below the top end
    EXPECT_EQ(v.caption(), "100%");
}

TEST(Slider, DragsSetTheZoom) {
    struct Case {
        const char* why;
        const char* slider;
        std::vector<forms::Point> moves;  // from where the knob was grabbed
        float knobAt;                     // left, or top for a vertical slider
        const char* caption;
        float zoom;
    };
    // At 100% the knob is already 10 pixels along the horizontal track, at 30. A drag by 19 makes
    // 29 of 100, and 0.29 as a float lies just under that, so the floor is 28: the knob lands at
    // 20 + 28 and the zoom is 2.8. On the vertical track, 34 up from 64 gives 30, which is 40 of
    // 60 from the bottom, floored to 66% and a zoom of 6.6.
    const Case kCases[] = {
        {"to the middle", kHorizontal, {{40, 0}}, 70, "500%", 5.0f},
        {"29 pixels: the float percent floors to 28", kHorizontal, {{19, 0}}, 48, "280%", 2.8f},
        {"30 pixels", kHorizontal, {{20, 0}}, 50, "300%", 3.0f},
        {"the left end: the first step", kHorizontal, {{-10, 0}}, 20, "10%", 0.1f},
        {"1 pixel: below the first step, which it takes", kHorizontal, {{-9, 0}}, 20, "10%", 0.1f},
        {"2 pixels: the float 0.02 floors to the first step too", kHorizontal, {{-8, 0}}, 21, "10%", 0.1f},
        {"the knob one short counts one more on the next move", kHorizontal, {{19, 0}, {19, 0}}, 50, "300%", 3.0f},
        {"beyond the far end, outside the window", kHorizontal, {{400, 9}}, 120, "1000%", 10.0f},
        {"beyond the start", kHorizontal, {{40, 0}, {-90, 0}}, 20, "10%", 0.1f},
        {"150 pixels: the left end", kLong, {{-15, 0}}, 20, "10%", 0.1f},
        {"150 pixels: 1 pixel in", kLong, {{-14, 0}}, 21, "10%", 0.1f},
        {"150 pixels: the middle", kLong, {{60, 0}}, 95, "500%", 5.0f},
        {"150 pixels: the right end", kLong, {{200, 0}}, 170, "1000%", 10.0f},
        {"vertical: up raises the zoom", kVertical, {{0, -34}}, 30, "660%", 6.6f},
        {"vertical: beyond the top", kVertical, {{0, -200}}, 10, "1000%", 10.0f},
        {"vertical: to the bottom", kVertical, {{0, -30}, {0, 20}}, 70, "10%", 0.1f},
        {"a track of no length keeps the zoom", "20,25,0,0,0,0,0,0,3,4", {{30, 0}}, 20, "100%", 1.0f},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        SliderRun s(c.slider);
        s.drag(c.moves);
        // Compares pointers, not text, which works because the table's entries hold the constant
        // itself. The case with its own literal is read as horizontal.
        EXPECT_EQ(c.slider == kVertical ? s.knob().top() : s.knob().left(), c.knobAt);
        EXPECT_EQ(s.caption(), c.caption);
        EXPECT_EQ(s.zoom(), c.zoom);
        EXPECT_EQ(s.run.app().sliderDrag.SliderDragging, 0);
    }
}

TEST(Slider, DoubleClickGoesToTheMiddle) {
    for (const char* slider : {kHorizontal, kVertical}) {
        SliderRun s(slider);
        const forms::Point at{static_cast<int32_t>(s.knob().left()) + 1, static_cast<int32_t>(s.knob().top()) + 1};
        s.run.sim().pointer.doubleClick(at);
        // Half the track from its start: 20 + 50 across, 10 + 30 down.
        EXPECT_EQ(slider == kVertical ? s.knob().top() : s.knob().left(), slider == kVertical ? 40 : 70);
        EXPECT_EQ(s.caption(), "500%");
        EXPECT_EQ(s.zoom(), 5.0f);
    }
}

TEST(Slider, ReleaseEndsTheDrag) {
    SliderRun s(kHorizontal);
    s.drag({{40, 0}});
    // Moves without a press do nothing to the knob.
    s.run.sim().pointer.moveTo({35, 27});
    EXPECT_EQ(s.knob().left(), 70);
    EXPECT_EQ(s.caption(), "500%");
}
