// The wlroots route against a compositor of the test's own: what a copy holds for each way
// a compositor may lay out and answer it, the outputs' places, and a compositor gone.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backends/wayland/screencopy_capture.h"
#include "backends/wayland/wayland_connection.h"
#include "fake_compositor.h"

namespace {

using lentix_test::CopyAnswer;
using lentix_test::FakeCompositor;
using lentix_test::FakeCompositorSetup;
using namespace std::chrono_literals;

constexpr uint32_t kXrgb = 1, kArgb = 0, kXbgr = 0x34324258, kAbgr = 0x34324241;

// A runtime folder of the test's own for the compositors' sockets.
class Screencopy : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/lentix-wayland-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        runtime_ = folder;
        setenv("XDG_RUNTIME_DIR", folder, 1);
    }
    void TearDown() override { std::filesystem::remove_all(runtime_); }
    std::string runtime_;
};

// Two outputs, the second announced first, lower and to the right of the first, so that a
// rectangle can meet both, and neither, and the primary is the one at the origin.
FakeCompositorSetup twoOutputs() {
    FakeCompositorSetup s;
    s.outputs = {{{64, 8, 40, 40}}, {{0, 0, 64, 48}}};
    return s;
}

// What the copy of `from` must hold: the picture on the outputs, black elsewhere.
std::string wrongPixels(const FakeCompositorSetup& s, const forms::Rect& from, const forms::Image& got,
                        const FakeCompositor* now = nullptr) {
    if (got.width() != from.w || got.height() != from.h) return "the copy is not the rectangle's size";
    int wrong = 0;
    std::string first;
    for (int32_t y = 0; y < from.h; ++y)
        for (int32_t x = 0; x < from.w; ++x) {
            const forms::Point p{from.x + x, from.y + y};
            bool on = false;
            for (const auto& o : s.outputs) on = on || o.logical.contains(p);
            const uint32_t shown = now ? now->pixel(p.x, p.y) : lentix_test::knownPixel(p.x, p.y);
            const uint32_t want = 0xFF000000u | (on ? shown : 0);
            const uint32_t have = got.row(y)[x];
            if (have != want && wrong++ == 0)
                first = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") is " + std::to_string(have) +
                        ", not " + std::to_string(want);
        }
    return wrong ? std::to_string(wrong) + " pixels wrong, first " + first : "";
}

TEST_F(Screencopy, CopiesHoldTheKnownPictureWhateverTheLayout) {
    struct Case {
        const char* why;
        uint32_t format;
        bool yInvert;
        int32_t scale;
        uint32_t version;
    };
    const Case cases[] = {
        {"xRGB, the image's own layout", kXrgb, false, 1, 3},
        {"aRGB: the fourth byte is not opacity for the screen", kArgb, false, 1, 3},
        {"xBGR swaps red and blue", kXbgr, false, 1, 3},
        {"aBGR", kAbgr, false, 1, 3},
        {"rows bottom up", kXrgb, true, 1, 3},
        {"scaled outputs: a larger buffer, sampled to the logical size", kXrgb, false, 2, 3},
        {"scale 3, bottom up, xBGR", kXbgr, true, 3, 3},
        {"version 1: no buffer_done, the copy follows the buffer", kXrgb, false, 1, 1},
    };
    const forms::Rect rects[] = {
        {5, 6, 20, 10},     // inside the first output
        {50, 0, 30, 20},    // across the seam, above the second output
        {-7, -3, 12, 9},    // past the desktop's top left corner
        {90, 40, 30, 20},   // the second output's corner, and below the first
        {200, 200, 10, 5},  // on no output
        {10, 10, 1, 1},     // one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FakeCompositorSetup s = twoOutputs();
        s.format = c.format;
        s.yInvert = c.yInvert;
        s.screencopyVersion = c.version;
        for (auto& o : s.outputs) o.scale = c.scale;
        FakeCompositor compositor(s);
        auto connection = wayland::WaylandConnection::open(5s);
        ASSERT_TRUE(connection);
        wayland::ScreencopyCapture capture(*connection);
        forms::Image into(3, 3, 0x123456);
        for (const forms::Rect& r : rects) {
            SCOPED_TRACE(std::to_string(r.x) + ", " + std::to_string(r.y));
            EXPECT_TRUE(capture.copy(r, into));
            EXPECT_EQ(wrongPixels(s, r, into), "");
        }
    }
}

// A tick copies the pixel under the pointer and the view around it: each size keeps its
// buffers, one for each output the rectangle meets.
TEST_F(Screencopy, EachSizeKeepsItsBuffers) {
    FakeCompositor compositor(twoOutputs());
    auto connection = wayland::WaylandConnection::open(5s);
    ASSERT_TRUE(connection);
    wayland::ScreencopyCapture capture(*connection);
    forms::Image into;
    for (int tick = 0; tick < 5; ++tick) {
        ASSERT_TRUE(capture.copy({60, 10, 1, 1}, into));
        ASSERT_TRUE(capture.copy({20, 10, 95, 51}, into));
    }
    connection->roundTrip(5s);
    EXPECT_EQ(compositor.buffersMade(), 3);
}

// Once a rectangle is copied twice in a row, it is copied again only when the compositor has
// damage on an output it meets; the round trips let the compositor's answers arrive first.
TEST_F(Screencopy, AStillScreenCostsNoRequestAndEveryChangeShows) {
    const FakeCompositorSetup s = twoOutputs();
    FakeCompositor compositor(s);
    auto connection = wayland::WaylandConnection::open(5s);
    ASSERT_TRUE(connection);
    wayland::ScreencopyCapture capture(*connection);
    const forms::Rect seam{50, 0, 30, 20};
    forms::Image into;
    const auto copyShows = [&](const forms::Rect& r) {
        EXPECT_TRUE(capture.copy(r, into));
        EXPECT_EQ(wrongPixels(s, r, into, &compositor), "");
        EXPECT_TRUE(connection->roundTrip(5s));
    };
    const auto asked = [&] { return std::pair(compositor.captures(), compositor.copies()); };
    // While the rectangle moves, each copy asks for its outputs' parts and arms nothing.
    const auto before = asked();
    for (int x = 40; x < 45; ++x) copyShows({x, 0, 30, 20});
    EXPECT_EQ(asked().first - before.first, 5 * 2) << "a moving rectangle armed frames";
    // At rest the second copy arms frames; a new client's outputs count as damaged, so they
    // come at once and the third copy takes them and arms again.
    copyShows(seam);
    copyShows(seam);
    copyShows(seam);
    const auto still = asked();
    for (int tick = 0; tick < 5; ++tick) copyShows(seam);
    EXPECT_EQ(asked(), still) << "a still screen is asked again";

    // A change on one output, outside the rectangle but on an output it meets.
    compositor.change({90, 30, 5, 5});
    EXPECT_TRUE(connection->roundTrip(5s));
    copyShows(seam);
    compositor.change({52, 2, 6, 6});
    EXPECT_TRUE(connection->roundTrip(5s));
    copyShows(seam);
    EXPECT_NE(wrongPixels(s, seam, into), "") << "the change did not reach the rectangle";

    // Two changes before the next copy: the second came while no frame waited.
    compositor.change({60, 4, 10, 10});
    compositor.change({62, 6, 10, 10});
    EXPECT_TRUE(connection->roundTrip(5s));
    EXPECT_TRUE(capture.copy(seam, into));
    EXPECT_TRUE(connection->roundTrip(5s));
    copyShows(seam);
    const auto settled = asked();
    for (int tick = 0; tick < 3; ++tick) copyShows(seam);
    EXPECT_EQ(asked(), settled);

    // Another rectangle is copied afresh, and so is the first one after it.
    copyShows({10, 10, 20, 20});
    EXPECT_GT(asked(), settled);
    const auto other = asked();
    copyShows(seam);
    EXPECT_GT(asked(), other);
}

TEST_F(Screencopy, ACompositorGoneEndsTheRouteOfAStillScreen) {
    const FakeCompositorSetup s = twoOutputs();
    FakeCompositor compositor(s);
    auto connection = wayland::WaylandConnection::open(5s);
    ASSERT_TRUE(connection);
    wayland::ScreencopyCapture capture(*connection);
    forms::Image into;
    for (int tick = 0; tick < 3; ++tick) {
        ASSERT_TRUE(capture.copy({50, 0, 30, 20}, into));
        ASSERT_TRUE(connection->roundTrip(5s));
    }
    compositor.stop();
    EXPECT_FALSE(capture.copy({50, 0, 30, 20}, into));
    EXPECT_EQ(wrongPixels({}, {50, 0, 30, 20}, into), "");
    EXPECT_FALSE(connection->alive());
}

TEST_F(Screencopy, MonitorsAreTheOutputsWithThePrimaryFirst) {
    FakeCompositor compositor(twoOutputs());
    auto connection = wayland::WaylandConnection::open(5s);
    ASSERT_TRUE(connection);
    wayland::ScreencopyCapture capture(*connection);
    EXPECT_EQ(capture.monitors(), (std::vector<forms::Rect>{{0, 0, 64, 48}, {64, 8, 40, 40}}));
}

TEST_F(Screencopy, ACopyTheCompositorDoesNotMakeIsBlack) {
    for (const CopyAnswer answer : {CopyAnswer::Failed, CopyAnswer::Never}) {
        SCOPED_TRACE(answer == CopyAnswer::Failed ? "failed" : "never answered");
        FakeCompositorSetup s = twoOutputs();
        s.answer = answer;
        FakeCompositor compositor(s);
        auto connection = wayland::WaylandConnection::open(5s);
        ASSERT_TRUE(connection);
        wayland::ScreencopyCapture capture(*connection);
        forms::Image into;
        // The route goes on: the next tick asks again.
        EXPECT_TRUE(capture.copy({50, 0, 30, 20}, into));
        EXPECT_EQ(wrongPixels({}, {50, 0, 30, 20}, into), "");
        EXPECT_EQ(compositor.copies(), 2);
        EXPECT_TRUE(connection->alive());
    }
}

TEST_F(Screencopy, ACompositorGoneEndsTheRoute) {
    FakeCompositorSetup s = twoOutputs();
    FakeCompositor compositor(s);
    auto connection = wayland::WaylandConnection::open(5s);
    ASSERT_TRUE(connection);
    wayland::ScreencopyCapture capture(*connection);
    forms::Image into;
    ASSERT_TRUE(capture.copy({5, 6, 20, 10}, into));
    compositor.stop();
    EXPECT_FALSE(capture.copy({5, 6, 20, 10}, into));
    EXPECT_EQ(wrongPixels({}, {5, 6, 20, 10}, into), "");
    EXPECT_FALSE(connection->alive());
    EXPECT_FALSE(capture.copy({5, 6, 20, 10}, into));
    connection->dispatch();
}

// A socket that takes the connection and never answers, as a hung compositor would.
TEST_F(Screencopy, ACompositorThatDoesNotAnswerIsNoConnection) {
    const std::string path = runtime_ + "/wayland-silent";
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    setenv("WAYLAND_DISPLAY", "wayland-silent", 1);
    EXPECT_FALSE(wayland::WaylandConnection::open(200ms));
    setenv("WAYLAND_DISPLAY", "wayland-none", 1);
    EXPECT_FALSE(wayland::WaylandConnection::open(200ms));
    close(listener);
}

}  // namespace
