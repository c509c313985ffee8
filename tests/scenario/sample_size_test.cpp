/*
 * Checks the size of the square whose mean colour the swatch shows: the mean itself, the cut at
 * screen edges, the stored setting, the pick mode keys and the outline in the view. Each Bench
 * starts its own program over alternating black and white columns, so an expected colour follows
 * from the number of white columns in the square. SetSampleSide changes only the size; shownAt
 * then moves the pointer and runs the tick that samples and draws, so it has to come before
 * anything is read from the swatch or the view.
 */
#include <gtest/gtest.h>

#include <string>

#include "details/details_state.h"
#include "details/sample_size.h"
#include "picker/pick_mode.h"
#include "picker/picked_pixel.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

const char* const kMainKey = "Software\\Orvek Software\\Lentix";

// A started program over a desktop of black and white columns, one pixel each, whose view
// is 120 x 70 at the window's corner.
struct Bench {
    // An empty sampleSize writes no setting at all, so the program starts as if none had ever been
    // stored.
    explicit Bench(const std::string& sampleSize = "") {
        TestSkin skin;
        skin.set("Window", "NormalSize", "130,80");
        skin.set("General", "ZoomArea", "0,0,120,70,Panel,View");
        skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x) run.sim().desktop.setPixel({x, y}, x % 2 ? rgb(255, 255, 255) : rgb(0, 0, 0));
        // Stored before run.start(), which is when the program reads it. The text carries its
        // closing zero byte, as registry strings do.
        if (!sampleSize.empty())
            run.sim().settings.set(platform::kCurrentUser, kMainKey, "SampleSize", {platform::kRegSz, sampleSize + '\0'});
        EXPECT_FALSE(run.start());
        // The window away from the places the tests look at.
        run.app().frmMain.windowMoved({500, 400});
    }
    Lentix& app() { return run.app(); }
    forms::Colour shownAt(forms::Point pt) {
        run.sim().desktop.setCursor(pt);
        run.ticks(1);
        return app().frmMain.picColor.backColour();
    }
    SimRun run;
};

}  // namespace

TEST(SampleSize, TheSwatchShowsTheMeanInLinearLightOverTheSquareOnTheScreen) {
    struct Case {
        const char* why;
        int32_t side;
        forms::Point at;
        forms::Colour shown;
        const char* area;
    };
    // Odd columns are white. A third of the light shows as 156, not 85, as a blur gives it.
    const Case kCases[] = {
        {"one pixel is the pixel itself", 1, {100, 100}, rgb(0, 0, 0), "1 pixel"},
        {"3 x 3 on a black column: 6 of 9 white", 3, {100, 100}, rgb(213, 213, 213), "3 x 3, 9 pixels"},
        {"3 x 3 on a white column: 3 of 9 white", 3, {101, 100}, rgb(156, 156, 156), "3 x 3, 9 pixels"},
        {"31 x 31: 16 of 31 columns white", 31, {300, 200}, rgb(190, 190, 190), "31 x 31, 961 pixels"},
        {"at the left edge the columns off the screen are left out: 2 of 5", 9, {0, 100}, rgb(170, 170, 170),
         "9 x 9, 45 pixels"},
        {"in the corner 5 x 5 remain: 3 of 5 white", 9, {639, 479}, rgb(203, 203, 203), "9 x 9, 25 pixels"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        SetSampleSide(b.app(), c.side);
        EXPECT_EQ(b.shownAt(c.at), c.shown);
        EXPECT_EQ(b.app().frmMain.lblMouseX.caption(), std::to_string(c.at.x));
        EXPECT_EQ(SampleAreaText(SampleAreaAt(b.app(), c.at), c.side), c.area);
    }
}

TEST(SampleSize, ASquareAcrossTwoMonitorsTakesBothAndNotTheGapBetween) {
    Bench b;
    // A second monitor right of the first, 100 pixels lower: the square at the join loses its
    // corner below the first and above the second.
    b.run.sim().desktop.addScreen({640, 100, 200, 200}, rgb(255, 255, 255));
    SetSampleSide(b.app(), 3);
    // The square spans x 638 to 640 and y 98 to 100. The first screen gives two columns of three,
    // the second only its corner pixel (640, 100); the two pixels above that lie on no screen.
    EXPECT_EQ(SampleAreaAt(b.app(), {639, 99}).pixels, 6 + 1);
}

TEST(SampleSize, IsKeptAsTheSideInPixelsAndATextThatNamesNoSideIsOnePixel) {
    // "4" is a number but not one of the sides, and "9 " fails for its trailing space: the text
    // has to match a side exactly. The empty row stands for a setting that is absent.
    const std::pair<const char*, int32_t> kStored[] = {{"9", 9}, {"31", 31}, {"4", 1}, {"9 ", 1}, {"x", 1}, {"", 1}};
    for (const auto& [text, side] : kStored) {
        SCOPED_TRACE(text);
        Bench b(text);
        EXPECT_EQ(b.app().details->sampleSide, side);
    }
    Bench b;
    SetSampleSide(b.app(), 15);
    // Raising the event makes the program write its settings without having to quit.
    b.app().events.settingsSaving.raise();
    const auto stored = b.run.sim().settings.query(platform::kCurrentUser, kMainKey, "SampleSize");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->data, std::string("15") + '\0');
}

TEST(SampleSize, PickModesBracketsStepThroughTheSidesAndStopAtTheEnds) {
    Bench b;
    EnterPickMode(b.app());
    auto& keys = b.run.sim().keyboardGrab;
    // The second 31 is the press that must change nothing.
    const int32_t kUp[] = {3, 5, 7, 9, 15, 31, 31};
    for (const int32_t side : kUp) {
        keys.press(platform::GrabbedKey::BracketRight);
        EXPECT_EQ(b.app().details->sampleSide, side);
    }
    // Six presses lead from 31 down to 1; the seventh checks the stop at the lower end.
    for (int i = 0; i < 7; ++i) keys.press(platform::GrabbedKey::BracketLeft);
    EXPECT_EQ(b.app().details->sampleSide, 1);
    // The keys leave pick mode on.
    EXPECT_TRUE(InPickMode(b.app()));
}

TEST(SampleSize, TheViewOutlinesTheSquareInBlackAndWhiteDashesOnTheGridLines) {
    Bench b;
    b.app().defs.GridFlag = forms::vbTrue;
    b.app().defs.ZoomFactor = 6.0f;
    SetSampleSide(b.app(), 3);
    b.shownAt({200, 200});
    // One cell of 6 pixels beyond the picked pixel's on each side.
    const GridCell cell = PickedCell({200, 200}, 120, 70, 6.0f);
    const forms::Image& view = b.app().frmMain.picZoom.image();
    // The box runs along grid lines: a 6-pixel cell and one more on each side make it 18 pixels
    // wide.
    const int32_t left = cell.left - 6, top = cell.top - 6, right = cell.right + 6, bottom = cell.bottom + 6;
    const forms::Colour black = rgb(0, 0, 0), white = rgb(255, 255, 255);
    for (int32_t i = 0; i < right - left; ++i) {
        SCOPED_TRACE(i);
        // Dashes are three pixels long and start black at the left corner: i = 0 to 2 is black, 3
        // to 5 white, and so on.
        EXPECT_EQ(*view.pixel(left + i, top), (i / 3) % 2 ? white : black);
    }
    for (int32_t y = top; y <= bottom; ++y) {
        EXPECT_TRUE(*view.pixel(left, y) == black || *view.pixel(left, y) == white);
        EXPECT_TRUE(*view.pixel(right, y) == black || *view.pixel(right, y) == white);
    }
    // Both tones on each edge, so that one shows on any picture.
    int32_t whites = 0;
    for (int32_t y = top; y <= bottom; ++y) whites += *view.pixel(right, y) == white;
    EXPECT_GT(whites, 0);
    EXPECT_LT(whites, bottom - top + 1);
    // The grid's own lines inside and outside the box stay the grid's.
    const forms::Colour gridA = rgb(128, 128, 128), gridB = rgb(192, 192, 192);
    // One cell left of the box and halfway down a cell, so the pixel lies on a vertical grid line
    // that the box does not touch.
    EXPECT_TRUE(*view.pixel(left - 6, top + 3) == gridA || *view.pixel(left - 6, top + 3) == gridB);
}

TEST(SampleSize, NoBoxWhereTheCellsAreTooSmallOrTheSquareDoesNotFit) {
    struct Case {
        const char* why;
        int32_t side;
        float zoom;
    };
    const Case kCases[] = {
        {"one pixel has only the picked pixel's mark", 1, 6.0f},
        {"below two pixels a cell the box would hide the pixels", 3, 1.0f},
        {"31 cells of 6 are wider than the view", 31, 6.0f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.app().defs.ZoomFactor = c.zoom;
        SetSampleSide(b.app(), c.side);
        b.shownAt({200, 200});
        // A copy, because the next tick draws the view anew. If no box was drawn, the view with a
        // side of 1 has to be the same picture.
        forms::Image plain = b.app().frmMain.picZoom.image();
        SetSampleSide(b.app(), 1);
        b.shownAt({200, 200});
        EXPECT_EQ(b.app().frmMain.picZoom.image(), plain);
    }
}
