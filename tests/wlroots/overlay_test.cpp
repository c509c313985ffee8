// Pick mode's overlay against a compositor of the test's own: what it puts up on each output,
// the pointer and the keys it hears there, and how its hold ends.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "backends/wayland/layer_overlay.h"
#include "backends/wayland/wayland_connection.h"
#include "fake_compositor.h"

namespace {

using lentix_test::FakeCompositor;
using lentix_test::FakeCompositorSetup;
using platform::GrabbedKey;
using namespace std::chrono_literals;

struct Heard {
    GrabbedKey key;
    bool shift;
    bool operator==(const Heard&) const = default;
};

class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/lentix-wayland-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        runtime_ = folder;
        setenv("XDG_RUNTIME_DIR", folder, 1);
    }
    void TearDown() override { std::filesystem::remove_all(runtime_); }

    // Two outputs, the second right of and lower than the first, with the shell.
    void start(bool configure = true) {
        FakeCompositorSetup s;
        s.outputs = {{{0, 0, 64, 48}}, {{64, 8, 40, 40}}};
        s.shell = true;
        s.configureLayers = configure;
        compositor_ = std::make_unique<FakeCompositor>(s);
        connection_ = wayland::WaylandConnection::open(5s);
        ASSERT_TRUE(connection_);
        overlay_ = std::make_unique<wayland::LayerOverlay>(*connection_);
        overlay_->onKey = [this](GrabbedKey key, bool shift) { keys_.push_back({key, shift}); };
        overlay_->onEnded = [this](platform::GrabEnd how) { ends_.push_back(how); };
    }

    // What the compositor sends in `work`, once the client has read it and told the program.
    void send(const std::function<void()>& work) {
        compositor_->run(work);
        connection_->roundTrip(5s);
        overlay_->deliver();
    }

    std::string runtime_;
    std::unique_ptr<FakeCompositor> compositor_;
    std::unique_ptr<wayland::WaylandConnection> connection_;
    std::unique_ptr<wayland::LayerOverlay> overlay_;
    std::vector<Heard> keys_;
    std::vector<platform::GrabEnd> ends_;
};

TEST_F(Overlay, CoversEveryOutputWithOneClearPixelUntilReleased) {
    start();
    ASSERT_TRUE(overlay_->take());
    connection_->roundTrip(5s);
    compositor_->run([this] {
        auto& layers = compositor_->shell().layers();
        ASSERT_EQ(layers.size(), 2u);
        for (size_t i = 0; i < layers.size(); ++i) {
            const lentix_test::FakeLayer& l = *layers[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(l.output, &compositor_->setup().outputs[i]);
            EXPECT_EQ(l.layer, 3u);    // overlay
            EXPECT_EQ(l.anchor, 15u);  // every edge
            EXPECT_EQ(l.zone, -1);     // over the panels
            EXPECT_EQ(l.keyboard, 1u); // exclusive
            EXPECT_TRUE(l.acked);
            EXPECT_TRUE(l.mapped);
            EXPECT_EQ(l.bufferWidth * l.bufferHeight, 1);
            EXPECT_EQ(l.shownWidth, l.output->logical.w);
            EXPECT_EQ(l.shownHeight, l.output->logical.h);
        }
    });
    overlay_->release();
    connection_->roundTrip(5s);
    compositor_->run([this] {
        for (const auto& l : compositor_->shell().layers()) EXPECT_TRUE(l->destroyed);
        EXPECT_EQ(compositor_->shell().pointer_, nullptr);
        EXPECT_EQ(compositor_->shell().keyboard_, nullptr);
    });
    // Held again, it is up again.
    EXPECT_TRUE(overlay_->take());
}

TEST_F(Overlay, ThePointerIsTheDesktopsPointAndStaysAfterwards) {
    start();
    EXPECT_EQ(overlay_->pointer(), std::nullopt);
    ASSERT_TRUE(overlay_->take());
    const struct {
        const char* why;
        size_t layer;
        int32_t x, y;
        forms::Point want;
    } moves[] = {
        {"entering the first output", 0, 10, 20, {10, 20}},
        {"moving over it, between pixels", 0, 63, 47, {63, 47}},
        {"entering the second output, placed at (64, 8)", 1, 0, 0, {64, 8}},
        {"moving over it", 1, 39, 30, {103, 38}},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.why);
        send([&] { compositor_->shell().pointerAt(m.layer, m.x, m.y); });
        EXPECT_EQ(overlay_->pointer(), m.want);
    }
    overlay_->release();
    EXPECT_EQ(overlay_->pointer(), (forms::Point{103, 38}));
}

TEST_F(Overlay, KeysAndClicksAreThoseOfPickMode) {
    start();
    ASSERT_TRUE(overlay_->take());
    auto& shell = compositor_->shell();
    // The compositor's binding that started pick mode is still held as the keyboard comes.
    send([&] { shell.keyboardEnter(0, {KEY_LEFTCTRL, KEY_LEFTALT, KEY_P}); });
    send([&] { shell.key(KEY_P, false); });
    EXPECT_EQ(keys_, std::vector<Heard>{});
    const struct {
        uint32_t code;
        GrabbedKey key;
    } presses[] = {
        {KEY_LEFT, GrabbedKey::Left},   {KEY_RIGHT, GrabbedKey::Right}, {KEY_UP, GrabbedKey::Up},
        {KEY_DOWN, GrabbedKey::Down},   {KEY_EQUAL, GrabbedKey::Plus},  {KEY_KPPLUS, GrabbedKey::Plus},
        {KEY_MINUS, GrabbedKey::Minus}, {KEY_KPMINUS, GrabbedKey::Minus}, {KEY_ENTER, GrabbedKey::Enter},
        {KEY_KPENTER, GrabbedKey::Enter}, {KEY_SPACE, GrabbedKey::Space}, {KEY_C, GrabbedKey::C},
        {KEY_H, GrabbedKey::H},         {KEY_ESC, GrabbedKey::Escape},  {KEY_A, GrabbedKey::A},
    };
    std::vector<Heard> want;
    for (const bool shift : {false, true}) {
        if (shift) send([&] { shell.key(KEY_RIGHTSHIFT, true); });
        for (const auto& p : presses) {
            send([&] {
                shell.key(p.code, true);
                shell.key(p.code, false);
            });
            want.push_back({p.key, shift});
        }
        if (shift) send([&] { shell.key(KEY_RIGHTSHIFT, false); });
    }
    EXPECT_EQ(keys_, want);
    // A press of any button ends the hold and says which, the left one (which picks) or another.
    keys_.clear();
    send([&] {
        shell.pointerAt(0, 5, 5);
        shell.button(BTN_LEFT);
    });
    EXPECT_EQ(ends_, (std::vector<platform::GrabEnd>{platform::GrabEnd::LeftButton}));
    EXPECT_EQ(overlay_->pointer(), (forms::Point{5, 5})) << "the place picked outlives the overlay";
    ASSERT_TRUE(overlay_->take());
    send([&] { shell.button(BTN_RIGHT); });
    EXPECT_EQ(ends_, (std::vector<platform::GrabEnd>{platform::GrabEnd::LeftButton, platform::GrabEnd::OtherButton}));
    connection_->roundTrip(5s);
    compositor_->run([&] {
        for (const auto& l : shell.layers()) EXPECT_TRUE(l->destroyed);
    });
    // Nothing reaches the program once the hold ended.
    send([&] { shell.key(KEY_LEFT, true); });
    EXPECT_TRUE(keys_.empty());
}

TEST_F(Overlay, AHeldKeyRepeatsUntilReleased) {
    start();
    ASSERT_TRUE(overlay_->take());
    auto& shell = compositor_->shell();
    send([&] { shell.keyboardEnter(0, {}); });
    send([&] { shell.key(KEY_RIGHT, true); });
    ASSERT_EQ(keys_.size(), 1u);
    // The event loop waits as long as the overlay says, then hands it what came meanwhile.
    while (keys_.size() < 4) {
        const auto wait = overlay_->untilRepeat();
        ASSERT_TRUE(wait);
        std::this_thread::sleep_for(*wait);
        overlay_->deliver();
    }
    EXPECT_EQ(keys_, std::vector<Heard>(4, {GrabbedKey::Right, false}));
    send([&] { shell.key(KEY_RIGHT, false); });
    EXPECT_EQ(overlay_->untilRepeat(), std::nullopt);
}

TEST_F(Overlay, AnOverlayTheCompositorDoesNotShowIsRefused) {
    start(false);
    EXPECT_FALSE(overlay_->take());
    connection_->roundTrip(5s);
    compositor_->run([this] {
        ASSERT_EQ(compositor_->shell().layers().size(), 2u);
        for (const auto& l : compositor_->shell().layers()) EXPECT_TRUE(l->destroyed);
    });
}

TEST_F(Overlay, TheHoldEndsWhenTheSurfaceClosesOrTheCompositorGoes) {
    start();
    ASSERT_TRUE(overlay_->take());
    send([&] { compositor_->shell().close(1); });
    EXPECT_EQ(ends_, (std::vector<platform::GrabEnd>{platform::GrabEnd::TakenAway}));
    ASSERT_TRUE(overlay_->take());
    compositor_->stop();
    connection_->dispatch();
    overlay_->deliver();
    EXPECT_EQ(ends_, (std::vector<platform::GrabEnd>(2, platform::GrabEnd::TakenAway)));
    EXPECT_FALSE(overlay_->take());
}

}  // namespace
