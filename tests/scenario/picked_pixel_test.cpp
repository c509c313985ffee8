#include <gtest/gtest.h>

#include "picker/picked_pixel.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

// Every desktop pixel carries its own coordinates; none is pure black or white.
forms::Colour marker(int32_t x, int32_t y) { return rgb(x & 0xFF, y & 0xFF, 77); }

// A started program over a desktop of markers, its view `w` x `h` at the window's corner.
struct ViewRun {
    ViewRun(int32_t w, int32_t h) {
        TestSkin skin;
        skin.set("Window", "NormalSize", "120,70");
        const std::string area = "0,0," + std::to_string(w) + "," + std::to_string(h) + ",Panel,View";
        skin.set("General", "ZoomArea", area.c_str());
        skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x) run.sim().desktop.setPixel({x, y}, marker(x, y));
        EXPECT_FALSE(run.start());
        // The window away from the places the tests look at.
        run.app().frmMain.windowMoved({500, 400});
        run.app().defs.GridFlag = forms::vbTrue;
    }
    // A tick with the pointer at `pt`, which samples the swatch and draws the view around it.
    void pickAt(forms::Point pt, float zoom) {
        run.app().defs.ZoomFactor = zoom;
        run.app().defs.LastMouseX = -100;
        run.sim().desktop.setCursor(pt);
        run.ticks(1);
    }
    forms::Colour view(int32_t x, int32_t y) { return *run.app().frmMain.picZoom.image().pixel(x, y); }
    // The view's pixels in pure black or white: the mark's, as the desktop has none.
    int32_t inked(forms::Colour ink) {
        const forms::Image& image = run.app().frmMain.picZoom.image();
        int32_t n = 0;
        for (int32_t y = 0; y < image.height(); ++y)
            for (int32_t x = 0; x < image.width(); ++x) n += *image.pixel(x, y) == ink;
        return n;
    }
    SimRun run;
};

}  // namespace

TEST(PickedPixel, OutlinesTheCursorPixelsCellOnTheGridLines) {
    struct Case {
        const char* why;
        int32_t w, h;
        float zoom;
        forms::Point pt;
        GridCell cell;
        forms::Colour ink;
    };
    const forms::Colour black = rgb(0, 0, 0), white = rgb(255, 255, 255);
    const Case kCases[] = {
        {"300 %: the cell of source column 15, row 8", 95, 51, 3.0f, {300, 200}, {45, 24, 48, 27}, black},
        {"500 %", 95, 51, 5.0f, {300, 200}, {45, 25, 50, 30}, black},
        {"1000 %", 95, 51, 10.0f, {300, 200}, {40, 20, 50, 30}, black},
        {"a view of odd size both ways", 61, 33, 3.0f, {300, 200}, {30, 15, 33, 18}, black},
        {"an even view at 500 %", 60, 40, 5.0f, {300, 200}, {30, 20, 35, 25}, black},
        {"330 %: uneven cells, on the floors of the grid's float sums", 95, 51, 3.3f, {300, 200}, {46, 23, 49, 26},
         black},
        {"a dark pixel takes white", 95, 51, 5.0f, {10, 10}, {45, 25, 50, 30}, white},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        ViewRun r(c.w, c.h);
        EXPECT_EQ(PickedCell(c.pt, c.w, c.h, c.zoom), c.cell);
        r.pickAt(c.pt, c.zoom);
        const auto view = [&r](int32_t x, int32_t y) { return r.view(x, y); };
        const GridCell& k = c.cell;
        // The outline covers the four grid lines around the cell and nothing else.
        for (int32_t x = k.left; x <= k.right; ++x) {
            EXPECT_EQ(view(x, k.top), c.ink) << x;
            EXPECT_EQ(view(x, k.bottom), c.ink) << x;
        }
        for (int32_t y = k.top; y <= k.bottom; ++y) {
            EXPECT_EQ(view(k.left, y), c.ink) << y;
            EXPECT_EQ(view(k.right, y), c.ink) << y;
        }
        EXPECT_EQ(r.inked(c.ink), 2 * (k.right - k.left) + 2 * (k.bottom - k.top));
        // Inside the outline the view shows the cursor's own pixel.
        for (int32_t y = k.top + 1; y < k.bottom; ++y)
            for (int32_t x = k.left + 1; x < k.right; ++x) EXPECT_EQ(view(x, y), marker(c.pt.x, c.pt.y)) << x << "," << y;
    }
}

TEST(PickedPixel, ShowsOnlyWithTheGridAndWhileTurnedOn) {
    ViewRun r(95, 51);
    SimRun& run = r.run;
    const auto pickAt = [&r](forms::Point pt, float zoom) { r.pickAt(pt, zoom); };
    const auto inked = [&r](forms::Colour c) { return r.inked(c); };
    const forms::Colour black = rgb(0, 0, 0);
    pickAt({300, 200}, 2.9f);
    EXPECT_EQ(inked(black), 0) << "no grid below 300 %";
    run.app().defs.GridFlag = forms::vbFalse;
    pickAt({300, 200}, 5.0f);
    EXPECT_EQ(inked(black), 0) << "grid off";
    run.app().defs.GridFlag = forms::vbTrue;
    pickAt({300, 200}, 5.0f);
    EXPECT_GT(inked(black), 0);

    ToggleMarkPixel(run.app());
    run.ticks(1);
    EXPECT_EQ(inked(black), 0) << "turned off, the next tick redraws without it";
    ToggleMarkPixel(run.app());
    run.ticks(1);
    EXPECT_GT(inked(black), 0) << "and back on";
}
