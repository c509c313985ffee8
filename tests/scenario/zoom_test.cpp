#include <gtest/gtest.h>

#include <vector>

#include "magnifier/modLentix.h"
#include "picker/picker_state.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;

TEST(ZoomSource, RectanglesForA95By51View) {
    struct Case { const char* why; float zoom; int32_t dx, dy, srcW, srcH, dstW, dstH; };
    const Case kCases[] = {
        {"shrink: one column and row short of the view", 0.1f, -474, -254, 950, 510, 94, 50},
        {"half", 0.5f, -95, -51, 190, 102, 95, 51},
        {"1:1 copy centres the cursor pixel", 1.0f, -47, -25, 95, 51, 95, 51},
        {"fractional zoom above 1", 1.1f, -43, -23, 87, 47, 95, 51},
        {"one more row to fill the view", 2.5f, -19, -10, 38, 21, 95, 52},
        {"one more column to fill the view", 3.0f, -15, -8, 32, 17, 96, 51},
        {"both edges reach past the view", 5.0f, -9, -5, 19, 11, 95, 55},
        {"largest zoom", 10.0f, -4, -2, 10, 6, 100, 60},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        const ZoomRects r = ZoomSource({300, 200}, 95, 51, c.zoom);
        EXPECT_EQ(r.srcX - 300, c.dx);
        EXPECT_EQ(r.srcY - 200, c.dy);
        EXPECT_EQ(r.srcW, c.srcW);
        EXPECT_EQ(r.srcH, c.srcH);
        EXPECT_EQ(r.dstW, c.dstW);
        EXPECT_EQ(r.dstH, c.dstH);
    }
}

TEST(ZoomSource, PointerPlacesAtTheEndsOfTheRangeStayInIt) {
    const ZoomRects low = ZoomSource({INT32_MIN, INT32_MIN}, 95, 51, 0.1f);
    EXPECT_EQ(low.srcX, INT32_MIN);
    EXPECT_EQ(low.srcY, INT32_MIN);
    EXPECT_EQ(low.srcW, 950);
    const ZoomRects high = ZoomSource({INT32_MAX, INT32_MAX}, 95, 51, 0.1f);
    EXPECT_EQ(high.srcX, INT32_MAX - 474);
    EXPECT_EQ(high.srcH, 510);
    // A view so wide that its source fills the whole range, and one more column.
    const ZoomRects wide = ZoomSource({0, 0}, INT32_MAX, 10, 1.0f);
    EXPECT_EQ(wide.srcW, INT32_MAX);
}

namespace {

// Every desktop pixel carries its own coordinates, so the view shows where it came from.
forms::Colour marker(int32_t x, int32_t y) { return rgb(x & 0xFF, y & 0xFF, 77); }

// Starts `run` with a window of `windowSize` ("w,h") and the view at `zoomArea`, over a
// desktop of markers.
void startOverMarkers(SimRun& run, const char* windowSize, const char* zoomArea) {
    TestSkin skin;
    skin.set("Colors", "Back", "1,1,1");
    skin.set("Window", "NormalSize", windowSize);
    skin.set("General", "ZoomArea", zoomArea);
    skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x) run.sim().desktop.setPixel({x, y}, marker(x, y));
    ASSERT_FALSE(run.start());
}

// A started program with a 95 x 51 view in its window.
class Zoom : public ::testing::Test {
protected:
    void SetUp() override {
        startOverMarkers(run, "100,60", "0,0,95,51,Back,View");
        // These cases look at the grid alone, without the picked pixel's mark over it.
        run.app().picker->markPixel = false;
    }
    void drawAt(forms::Point pt, float zoom, forms::Boolean grid = forms::vbFalse) {
        run.app().defs.ZoomFactor = zoom;
        run.app().defs.GridFlag = grid;
        DrawZoom(run.app(), pt);
    }
    forms::Colour view(int32_t x, int32_t y) { return *run.app().frmMain.picZoom.image().pixel(x, y); }
    bool isGridColour(forms::Colour c) { return c == rgb(128, 128, 128) || c == rgb(192, 192, 192); }
    // The view columns that are grid lines from top to bottom.
    std::vector<int32_t> gridColumns() {
        std::vector<int32_t> columns;
        for (int32_t x = 0; x < 95; ++x) {
            bool line = true;
            for (int32_t y = 0; y < 51 && line; ++y) line = isGridColour(view(x, y));
            if (line) columns.push_back(x);
        }
        return columns;
    }
    SimRun run;
};

}  // namespace

TEST_F(Zoom, At100PercentTheViewIsTheScreenAroundTheCursor) {
    drawAt({300, 200}, 1.0f);
    for (int32_t y = 0; y < 51; ++y)
        for (int32_t x = 0; x < 95; ++x) ASSERT_EQ(view(x, y), marker(300 - 47 + x, 200 - 25 + y)) << x << "," << y;
}

TEST_F(Zoom, EnlargingMakesEachScreenPixelASolidBlock) {
    drawAt({300, 200}, 3.0f);
    for (int32_t y = 0; y < 51; ++y)
        for (int32_t x = 0; x < 95; ++x) ASSERT_EQ(view(x, y), marker(300 - 15 + x / 3, 200 - 8 + y / 3)) << x << "," << y;
}

TEST_F(Zoom, ShrinkingLeavesTheLastColumnAndRowInTheBackColour) {
    drawAt({300, 200}, 0.1f);
    EXPECT_EQ(view(0, 0), rgb(0, 0, 0)) << "left of and above the screen reads as black";
    EXPECT_EQ(view(47, 25), marker(300 - 474 + 47 * 950 / 94, 200 - 254 + 25 * 510 / 50));
    for (int32_t y = 0; y < 51; ++y) EXPECT_EQ(view(94, y), rgb(1, 1, 1));
    for (int32_t x = 0; x < 95; ++x) EXPECT_EQ(view(x, 50), rgb(1, 1, 1));
}

TEST_F(Zoom, AtTheScreenCornerWhatLiesOutsideIsBlack) {
    drawAt({0, 0}, 1.0f);
    EXPECT_EQ(view(46, 24), rgb(0, 0, 0));
    EXPECT_EQ(view(47, 25), marker(0, 0));
    EXPECT_EQ(view(94, 50), marker(47, 25));
}

TEST_F(Zoom, GridLinesLieOnTheMagnifiedPixelEdges) {
    struct Case { const char* why; float zoom; std::vector<int32_t> firstColumns; size_t count; };
    const Case kCases[] = {
        {"whole factor 3", 3.0f, {0, 3, 6, 9, 12}, 32},
        {"5: the 20th line lies outside the view", 5.0f, {0, 5, 10, 15}, 19},
        {"10", 10.0f, {0, 10, 20}, 10},
        {"3.3: floors of the float sums", 3.3f, {0, 3, 6, 9, 13, 16, 19, 23, 26, 29, 32, 36}, 29},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        drawAt({300, 200}, c.zoom, forms::vbTrue);
        const std::vector<int32_t> columns = gridColumns();
        ASSERT_GE(columns.size(), c.firstColumns.size());
        EXPECT_EQ(std::vector<int32_t>(columns.begin(), columns.begin() + c.firstColumns.size()), c.firstColumns);
        EXPECT_EQ(columns.size(), c.count);
    }
}

TEST_F(Zoom, GridIsACheckerOfGreyAndSilverFrom300Percent) {
    drawAt({300, 200}, 3.0f, forms::vbTrue);
    for (int32_t y = 0; y < 51; ++y)
        EXPECT_EQ(view(3, y), (3 + y) % 2 == 0 ? rgb(128, 128, 128) : rgb(192, 192, 192)) << y;
    for (int32_t x = 0; x < 95; ++x) EXPECT_TRUE(isGridColour(view(x, 48))) << "row 48 is a line";
    EXPECT_EQ(view(1, 1), marker(300 - 15, 200 - 8)) << "between the lines the screen shows";

    drawAt({300, 200}, 2.9f, forms::vbTrue);
    EXPECT_TRUE(gridColumns().empty()) << "no grid below 300 %";
    drawAt({300, 200}, 3.0f, forms::vbFalse);
    EXPECT_TRUE(gridColumns().empty()) << "no grid while it is switched off";
}

namespace {

// A 60 x 40 window whose view may lie partly or wholly outside it, beside a window large
// enough to hold every view whole: the unbounded drawing the first must agree with.
class ZoomOutside : public ::testing::Test {
protected:
    void SetUp() override {
        startOverMarkers(run, "60,40", "1,7,15,11,Back,View");
        startOverMarkers(whole, "320,220", "0,0,15,11,Back,View");
    }
    static void drawAt(SimRun& r, const forms::Rect& place, float zoom, forms::Boolean grid) {
        r.app().frmMain.picZoom.move(static_cast<float>(place.x), place.y, place.w, place.h);
        r.app().defs.ZoomFactor = zoom;
        r.app().defs.GridFlag = grid;
        DrawZoom(r.app(), {300, 200});
    }
    SimRun run, whole;
};

}  // namespace

TEST_F(ZoomOutside, TheViewInsideTheWindowShowsWhatTheWholeViewShows) {
    struct Case { const char* why; forms::Rect place, shown; };
    const Case kCases[] = {
        {"inside", {2, 3, 50, 30}, {0, 0, 50, 30}},
        {"wholly left of the window", {-300, 5, 200, 20}, {}},
        {"wholly below the window", {5, 40, 30, 20}, {}},
        {"above, its last rows inside", {5, -90, 40, 100}, {0, 90, 40, 10}},
        {"across the top-left corner, an odd way into the grid's checker", {-37, -22, 95, 51}, {37, 22, 58, 29}},
        {"across the bottom-right corner, the same size", {30, 20, 95, 51}, {0, 0, 30, 20}},
        {"larger than the window on every side", {-100, -70, 300, 200}, {100, 70, 60, 40}},
    };
    const float kZooms[] = {0.1f, 1.0f, 3.7f, 10.0f};
    for (const auto& c : kCases) {
        for (const float zoom : kZooms) {
            for (const forms::Boolean grid : {forms::vbFalse, forms::vbTrue}) {
                SCOPED_TRACE(testing::Message() << c.why << ", zoom " << zoom << (grid ? ", grid" : ""));
                drawAt(run, c.place, zoom, grid);
                drawAt(whole, {0, 0, c.place.w, c.place.h}, zoom, grid);
                const forms::PictureBox& view = run.app().frmMain.picZoom;
                const forms::Image& expected = whole.app().frmMain.picZoom.image();
                ASSERT_EQ(view.imageArea(), c.shown);
                ASSERT_EQ(view.image().width(), c.shown.w);
                ASSERT_EQ(view.image().height(), c.shown.h);
                for (int32_t y = 0; y < c.shown.h; ++y)
                    for (int32_t x = 0; x < c.shown.w; ++x)
                        ASSERT_EQ(view.image().pixel(x, y), expected.pixel(c.shown.x + x, c.shown.y + y)) << x << "," << y;
                // At most one source pixel more than the part shown spans, each way.
                const forms::Image& read = run.app().frmMain.ScreenCopy;
                if (c.shown.w > 0) {
                    EXPECT_LE(read.width(), c.shown.w / zoom + 2);
                    EXPECT_LE(read.height(), c.shown.h / zoom + 2);
                }
            }
        }
    }
}

TEST_F(ZoomOutside, AViewFarOutsideTheWindowKeepsAndReadsNothing) {
    // The skin that made a view of 8192 x 8192 cost a core and 0.8 GB, at a tenth of its size.
    drawAt(run, {-3000, 3000, 819, 819}, 1.0f, forms::vbTrue);
    EXPECT_EQ(run.app().frmMain.picZoom.image().width(), 0);
    EXPECT_EQ(run.app().frmMain.picZoom.image().height(), 0);
    EXPECT_EQ(run.app().frmMain.ScreenCopy.width(), 0) << "no screen read for a view that cannot show";
}

TEST_F(ZoomOutside, TheKeptPartFollowsTheWindowsSize) {
    forms::PictureBox& view = run.app().frmMain.picZoom;
    drawAt(run, {30, 20, 95, 51}, 1.0f, forms::vbFalse);
    run.app().frmMain.setWidth(90 * 15.0f);
    EXPECT_EQ(view.imageArea(), (forms::Rect{0, 0, 60, 20}));
    EXPECT_EQ(view.image().pixel(59, 19), rgb(1, 1, 1)) << "the newly shown part waits for the next draw";
    DrawZoom(run.app(), {300, 200});
    EXPECT_EQ(view.image().pixel(59, 19), marker(300 - 47 + 59, 200 - 25 + 19));
}
