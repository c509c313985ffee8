// The desktop backend's screen reads against a real X server whose every root pixel is known
// (xcb_screen_test.sh puts the picture there): the pointer, the colour under it and the view
// around it, read as the tick reads them while the pointer moves and while it rests, through
// shared memory or through the connection, whichever the server offers.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backends/qt/xcb_screen.h"

namespace {

// The colour the picture on the root has at (x, y); black outside the 1024 x 768 screen.
forms::Colour known(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= 1024 || y >= 768) return 0;
    return forms::rgb(x % 256, y % 256, 8 + 64 * (x / 256) + 16 * (y / 256));
}

class XcbScreenReads : public ::testing::Test {
protected:
    void SetUp() override {
        pointer = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(pointer), 0) << "no X display: run through xcb_screen_test.sh";
        root = xcb_setup_roots_iterator(xcb_get_setup(pointer)).data->root;
    }
    void TearDown() override { xcb_disconnect(pointer); }

    // Moves the pointer from another client and waits until the server has done it.
    void movePointer(int16_t x, int16_t y) {
        xcb_warp_pointer(pointer, XCB_NONE, root, 0, 0, 0, 0, x, y);
        std::free(xcb_get_input_focus_reply(pointer, xcb_get_input_focus(pointer), nullptr));
    }

    // One tick's reads: four pointer reads, the colour under it, with an averaged sample the
    // square of `side` around it, and the view around it.
    void tickAt(desktop::XcbScreen& screen, forms::Point to, forms::Rect around, int32_t side = 1) {
        SCOPED_TRACE("pointer at " + std::to_string(to.x) + "," + std::to_string(to.y));
        movePointer(static_cast<int16_t>(to.x), static_cast<int16_t>(to.y));
        screen.newTurn();
        screen.sampleSquare(side);
        for (int read = 0; read < 4; ++read) ASSERT_EQ(screen.cursorPos(), to);
        EXPECT_EQ(screen.pixel(to), known(to.x, to.y));
        if (side > 1) expectCopy(screen, {to.x - side / 2, to.y - side / 2, side, side}, "the square");
        expectCopy(screen, {to.x + around.x, to.y + around.y, around.w, around.h}, "the view");
    }

    void expectCopy(desktop::XcbScreen& screen, const forms::Rect& from, const char* what) {
        screen.copy(from, view);
        ASSERT_EQ(view.width(), from.w);
        ASSERT_EQ(view.height(), from.h);
        int wrong = 0;
        for (int32_t y = 0; y < from.h; ++y)
            for (int32_t x = 0; x < from.w; ++x) wrong += *view.pixel(x, y) != known(from.x + x, from.y + y);
        EXPECT_EQ(wrong, 0) << "pixels of " << what << " that are not the screen's";
    }

    xcb_connection_t* pointer = nullptr;
    xcb_window_t root = XCB_NONE;
    forms::Image view;
};

}  // namespace

TEST_F(XcbScreenReads, WhileThePointerMovesAndRests) {
    xcb_connection_t* qtSide = xcb_connect(nullptr, nullptr);
    auto screen = std::make_unique<desktop::XcbScreen>(qtSide, forms::TwipsPerPixel{});
    struct Step { const char* why; forms::Point to; forms::Rect around; };
    const Step kSteps[] = {
        {"first sample, 100 %", {600, 400}, {-67, -42, 134, 84}},
        {"moved: the colour and the view come from one read", {601, 402}, {-67, -42, 134, 84}},
        {"moved again, far", {300, 200}, {-67, -42, 134, 84}},
        {"resting: read one by one", {300, 200}, {-67, -42, 134, 84}},
        {"moved into the corner, most of the view off the screen", {1020, 3}, {-67, -42, 134, 84}},
        {"moved, and the zoom changed: the view is not the one read ahead", {700, 500}, {-670, -420, 1340, 840}},
        {"moved at 10 %: a larger rectangle", {710, 500}, {-670, -420, 1340, 840}},
        {"moved at 1000 %", {0, 767}, {-6, -4, 14, 9}},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.why);
        tickAt(*screen, s.to, s.around);
    }
    EXPECT_EQ(screen->pixel({1024, 0}), std::nullopt) << "outside the screen nothing is read";
    EXPECT_EQ(screen->pixel({-1, 5}), std::nullopt);
    screen.reset();
    xcb_disconnect(qtSide);
}

TEST_F(XcbScreenReads, WithTheAveragedSamplesSquareReadWithItsColour) {
    xcb_connection_t* qtSide = xcb_connect(nullptr, nullptr);
    auto screen = std::make_unique<desktop::XcbScreen>(qtSide, forms::TwipsPerPixel{});
    struct Step { const char* why; forms::Point to; forms::Rect around; int32_t side; };
    const Step kSteps[] = {
        {"first sample, the square inside the view", {600, 400}, {-67, -42, 134, 84}, 9},
        {"moved: the colour, the square and the view from one read", {603, 401}, {-67, -42, 134, 84}, 9},
        {"resting", {603, 401}, {-67, -42, 134, 84}, 31},
        {"at 1000 %: the square larger than the view", {500, 300}, {-6, -4, 14, 9}, 31},
        {"moved at 1000 %", {505, 300}, {-6, -4, 14, 9}, 31},
        {"in the corner, most of the square off the screen", {1023, 0}, {-6, -4, 14, 9}, 31},
        {"moved, the square's side changed", {10, 760}, {-67, -42, 134, 84}, 3},
        {"back to one pixel", {12, 760}, {-67, -42, 134, 84}, 1},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.why);
        tickAt(*screen, s.to, s.around, s.side);
    }
    screen.reset();
    xcb_disconnect(qtSide);
}
