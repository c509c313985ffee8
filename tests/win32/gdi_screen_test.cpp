// The Windows screen reads under Wine against an X root whose every pixel is known
// (gdi_screen_test.sh puts the picture there): Wine's screen device context is the root.
// The backend's header before <windows.h>, whose macros would rename the mouse messages.
#include "backends/win32/gdi_screen.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>

namespace {

// The colour the picture on the root has at (x, y); black outside the 1024 x 768 screen.
forms::Colour known(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= 1024 || y >= 768) return 0;
    return forms::rgb(x % 256, y % 256, 8 + 64 * (x / 256) + 16 * (y / 256));
}

// The pixels of `view` that are not the screen's at `from`.
int wrongPixels(const forms::Image& view, const forms::Rect& from) {
    int wrong = 0;
    for (int32_t y = 0; y < from.h; ++y)
        for (int32_t x = 0; x < from.w; ++x)
            wrong += view.row(y)[x] != forms::toPixel(known(from.x + x, from.y + y));
    return wrong;
}

}  // namespace

TEST(GdiScreen, PointerAndPixels) {
    win32::GdiScreen screen;
    for (const forms::Point p : {forms::Point{600, 400}, forms::Point{0, 767}, forms::Point{1023, 0}}) {
        ASSERT_TRUE(SetCursorPos(p.x, p.y));
        EXPECT_EQ(screen.cursorPos(), p);
        EXPECT_EQ(screen.pixel(p), known(p.x, p.y)) << p.x << "," << p.y;
    }
    for (const forms::Point p : {forms::Point{1024, 0}, forms::Point{-1, 5}, forms::Point{5, 768}, forms::Point{-300, -300}})
        EXPECT_EQ(screen.pixel(p), std::nullopt) << "outside the screen: " << p.x << "," << p.y;
}

TEST(GdiScreen, CopiesAreTheScreenPixelForPixelAndBlackOutsideIt) {
    win32::GdiScreen screen;
    forms::Image view;
    struct Case { const char* why; forms::Rect from; };
    const Case kCases[] = {
        {"inside, 100 %", {533, 358, 134, 84}},
        {"a larger rectangle: the kept bitmap grows", {30, 20, 950, 510}},
        {"a smaller one again", {300, 200, 30, 30}},
        {"past the right and bottom edges", {1000, 750, 60, 40}},
        {"past the left and top edges", {-6, -4, 14, 9}},
        {"around the whole screen", {-10, -10, 1044, 788}},
        {"wholly outside", {-200, -100, 50, 50}},
        {"one pixel", {1023, 767, 1, 1}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        screen.copy(c.from, view);
        ASSERT_EQ(view.width(), c.from.w);
        ASSERT_EQ(view.height(), c.from.h);
        EXPECT_EQ(wrongPixels(view, c.from), 0);
    }
    screen.copy({10, 10, 0, 5}, view);
    EXPECT_EQ(view.width(), 0) << "an empty rectangle";
}

TEST(GdiScreen, MonitorsAndScale) {
    win32::GdiScreen screen;
    ASSERT_FALSE(screen.monitors().empty());
    EXPECT_EQ(screen.monitors().front(), (forms::Rect{0, 0, 1024, 768}));
    EXPECT_EQ(screen.twipsPerPixel().x, 15.0f) << "96 dots per inch";
    EXPECT_EQ(screen.twipsPerPixel().y, 15.0f);
}

// Not a check: what one tick's screen work costs on this backend. Run it with
// --gtest_also_run_disabled_tests --gtest_filter=*Cost*.
TEST(GdiScreen, DISABLED_CostOfOneTick) {
    win32::GdiScreen screen;
    forms::Image copy, view(150, 150);
    struct Step { const char* what; forms::Rect from; };
    const Step kSteps[] = {{"pixel + copy 30x30 (500 %)", {485, 335, 30, 30}}, {"pixel + copy 150x150 (100 %)", {425, 309, 150, 150}}};
    for (const Step& s : kSteps) {
        constexpr int kRounds = 400;
        for (int i = 0; i < 20; ++i) screen.copy(s.from, copy);  // the bitmap made, the caches warm
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i) {
            screen.pixel({500, 350});
            screen.copy(s.from, copy);
        }
        const auto read = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i) view.stretchFrom(copy, {0, 0, 150, 150});
        const auto stretched = std::chrono::steady_clock::now();
        const auto us = [](auto d) { return std::chrono::duration<double, std::micro>(d).count() / kRounds; };
        std::printf("%s: %.1f us a tick, and %.1f us to stretch it to 150x150\n", s.what, us(read - start), us(stretched - read));
    }
    const auto alone = [](const char* what, auto read) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 400; ++i) read();
        std::printf("%s alone: %.1f us\n", what, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 400);
    };
    alone("pixel", [&] { screen.pixel({500, 350}); });
    alone("cursorPos", [&] { screen.cursorPos(); });
}
