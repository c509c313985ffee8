// The desktop backend's screen reads against a real X server whose every root pixel is known
// (xcb_screen_test.sh puts the picture there): the pointer, the colour under it and the view
// around it, read as the tick reads them while the pointer moves and while it rests, through
// shared memory or through the connection, whichever the server offers; and a still desktop,
// whose pixels are read once where the server tells of changes (DAMAGE), and on every turn
// where it does not.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <vector>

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

    // Moves the pointer from another client and waits until the server has done it and told
    // every client: the answer of the second round trip leaves the server after the flush
    // that carried the first one's and the events of the move alike.
    void movePointer(int16_t x, int16_t y) {
        xcb_warp_pointer(pointer, XCB_NONE, root, 0, 0, 0, 0, x, y);
        roundTrip();
        roundTrip();
    }

    void roundTrip() { std::free(xcb_get_input_focus_reply(pointer, xcb_get_input_focus(pointer), nullptr)); }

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

// A rectangle of one colour drawn on the root by another client, as a video or a caret draws.
struct Paint {
    forms::Rect on;
    forms::Colour colour;
};

class StillDesktop : public XcbScreenReads {
protected:
    void TearDown() override {
        // The next test finds the known picture again.
        for (xcb_window_t w : windows) xcb_destroy_window(pointer, w);
        for (const Paint& p : painted) xcb_clear_area(pointer, 0, root, p.on.x, p.on.y, p.on.w, p.on.h);
        roundTrip();
        XcbScreenReads::TearDown();
    }

    bool serverTellsDamage() {
        constexpr char kName[] = "DAMAGE";
        xcb_query_extension_reply_t* r =
            xcb_query_extension_reply(pointer, xcb_query_extension(pointer, sizeof kName - 1, kName), nullptr);
        const bool present = r && r->present;
        std::free(r);
        return present;
    }

    // Draws, and waits until every client was told, as movePointer does.
    void paint(const Paint& p) {
        const uint32_t gc = xcb_generate_id(pointer);
        const uint32_t foreground = forms::toPixel(p.colour) & 0xFFFFFF;
        xcb_create_gc(pointer, gc, root, XCB_GC_FOREGROUND, &foreground);
        const xcb_rectangle_t r{static_cast<int16_t>(p.on.x), static_cast<int16_t>(p.on.y),
                                static_cast<uint16_t>(p.on.w), static_cast<uint16_t>(p.on.h)};
        xcb_poly_fill_rectangle(pointer, root, gc, 1, &r);
        xcb_free_gc(pointer, gc);
        roundTrip();
        roundTrip();
        painted.push_back(p);
    }

    forms::Colour expected(int32_t x, int32_t y) const {
        for (auto p = painted.rbegin(); p != painted.rend(); ++p)
            if (p->on.contains({x, y})) return p->colour;
        return known(x, y);
    }

    // One tick's reads at rest: the pointer, the colour under it, the view around it.
    void readsAt(desktop::XcbScreen& screen, forms::Point at, const forms::Rect& from) {
        pointerAt(screen, at);
        pixelsAt(screen, at, from);
    }
    void pointerAt(desktop::XcbScreen& screen, forms::Point at) {
        screen.newTurn();
        for (int read = 0; read < 4; ++read) EXPECT_EQ(screen.cursorPos(), at);
    }
    void pixelsAt(desktop::XcbScreen& screen, forms::Point at, const forms::Rect& from) {
        EXPECT_EQ(screen.pixel(at), expected(at.x, at.y));
        screen.copy(from, view);
        int wrong = 0;
        for (int32_t y = 0; y < from.h; ++y)
            for (int32_t x = 0; x < from.w; ++x) wrong += *view.pixel(x, y) != expected(from.x + x, from.y + y);
        EXPECT_EQ(wrong, 0) << "pixels of the view that are not the screen's";
    }

    // The same reads, the pixels while another client holds the server: a request would
    // wait for the grab to end, so pixels that are read asked nothing.
    bool readsWithoutAsking(desktop::XcbScreen& screen, forms::Point at, const forms::Rect& from) {
        pointerAt(screen, at);
        xcb_grab_server(pointer);
        roundTrip();
        auto reads = std::async(std::launch::async, [&] { pixelsAt(screen, at, from); });
        const bool answered = reads.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        xcb_ungrab_server(pointer);
        roundTrip();
        reads.wait();
        return answered;
    }

    // Maps a window of one colour over the root, as another program's window comes up.
    void mapWindow(const Paint& p) {
        const xcb_window_t w = xcb_generate_id(pointer);
        const uint32_t values[] = {forms::toPixel(p.colour) & 0xFFFFFF, 1};
        xcb_create_window(pointer, XCB_COPY_FROM_PARENT, w, root, static_cast<int16_t>(p.on.x),
                          static_cast<int16_t>(p.on.y), static_cast<uint16_t>(p.on.w), static_cast<uint16_t>(p.on.h), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(pointer, w);
        roundTrip();
        roundTrip();
        windows.push_back(w);
        painted.push_back(p);
    }

    std::vector<Paint> painted;
    std::vector<xcb_window_t> windows;
};

TEST_F(StillDesktop, IsReadOnceAndEachChangeAtTheNextTurn) {
    auto screen = std::make_unique<desktop::XcbScreen>(nullptr, forms::TwipsPerPixel{});
    const bool told = serverTellsDamage();
    ASSERT_EQ(screen->toldOfChanges(), told) << "the server's changes are heard exactly where it tells them";
    const forms::Point at{300, 200};
    const forms::Rect from{at.x - 67, at.y - 42, 134, 84};
    movePointer(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y));
    // The server tells a new watch once that the whole screen is there to read.
    for (int settling = 0; settling < 2; ++settling) readsAt(*screen, at, from);

    struct Step {
        const char* why;
        std::vector<Paint> paints;
        bool reads;  // whether the server must be asked, where it tells of changes
    };
    const Step kSteps[] = {
        {"nothing changed", {}, false},
        {"a caret blinks under the pointer", {{{299, 199, 2, 12}, forms::rgb(255, 0, 0)}}, true},
        {"and blinks back", {{{299, 199, 2, 12}, forms::rgb(0, 0, 255)}}, true},
        {"a change in the view beside the pointer", {{{240, 170, 5, 5}, forms::rgb(0, 255, 0)}}, true},
        {"a change on the view's edge", {{{at.x + 66, at.y + 41, 10, 10}, forms::rgb(9, 9, 9)}}, true},
        {"a change outside the view", {{{900, 700, 40, 40}, forms::rgb(1, 2, 3)}}, false},
        {"a change just outside the view", {{{at.x + 67, at.y - 42, 3, 84}, forms::rgb(4, 5, 6)}}, false},
        {"two changes since the last turn", {{{100, 100, 5, 5}, forms::rgb(7, 7, 7)}, {{300, 200, 1, 1}, forms::rgb(8, 8, 8)}}, true},
        {"still again", {}, false},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.why);
        for (const Paint& p : s.paints) paint(p);
        if (told && !s.reads)
            EXPECT_TRUE(readsWithoutAsking(*screen, at, from)) << "the server was asked though nothing it told changed";
        else
            readsAt(*screen, at, from);
    }

    {
        // As a view cut to the part of it inside the window may: the pixel read again
        // overwrites the rows the view was read into.
        SCOPED_TRACE("a view beside the pointer, and only the pixel under it changes");
        const forms::Rect aside{at.x + 100, at.y, 50, 20};
        readsAt(*screen, at, aside);
        paint({{at.x, at.y, 1, 1}, forms::rgb(10, 20, 30)});
        readsAt(*screen, at, aside);
        readsAt(*screen, at, aside);
    }

    {
        // Nothing is read while the pointer is away, and what was read before may not stand.
        SCOPED_TRACE("the pointer away and back, and under its place the picture changed meanwhile");
        movePointer(static_cast<int16_t>(at.x + 200), static_cast<int16_t>(at.y));
        screen->newTurn();
        EXPECT_EQ(screen->cursorPos(), (forms::Point{at.x + 200, at.y})) << "as over the program's window: no read";
        paint({{at.x - 5, at.y - 5, 11, 11}, forms::rgb(40, 50, 60)});
        movePointer(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y));
        readsAt(*screen, at, from);
    }

    {
        SCOPED_TRACE("another program's window comes up under the still pointer");
        readsAt(*screen, at, from);
        if (told) {
            EXPECT_TRUE(readsWithoutAsking(*screen, at, from)) << "the server was asked though nothing changed";
        }
        mapWindow({{at.x - 10, at.y - 10, 30, 30}, forms::rgb(255, 255, 255)});
        readsAt(*screen, at, from);
    }

    SCOPED_TRACE("the pointer moved by another client");
    movePointer(301, 200);
    screen->newTurn();
    EXPECT_EQ(screen->cursorPos(), (forms::Point{301, 200}));
}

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
