// Which route the probe takes for each session, and what the program is told of it.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "backends/wayland/screen_route.h"
#include "fake_compositor.h"
#include "backends/sim/sim_platform.h"
#include "platform/settings_store.h"

namespace {

using lentix_test::FakeCompositor;
using lentix_test::FakeCompositorSetup;

// XWayland's side, which the route leaves the twips and, without a capture, the monitors to.
class X11Screen final : public platform::Screen {
public:
    forms::Point cursorPos() override { return {}; }
    std::optional<forms::Colour> pixel(forms::Point) override { return std::nullopt; }
    void copy(const forms::Rect& from, forms::Image& into) override { into.resize(from.w, from.h); }
    forms::TwipsPerPixel twipsPerPixel() override { return {15.0f, 15.0f}; }
    std::vector<forms::Rect> monitors() override { return {{0, 0, 800, 600}}; }
};

class NoSettings final : public platform::SettingsStore {
public:
    std::optional<platform::StoredValue> query(uint32_t, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void set(uint32_t, std::string_view, std::string_view, const platform::StoredValue&) override {}
};

class Route : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/lentix-wayland-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        runtime_ = folder;
        setenv("XDG_RUNTIME_DIR", folder, 1);
        unsetenv("HYPRLAND_INSTANCE_SIGNATURE");
    }
    void TearDown() override {
        if (hyprland_ >= 0) close(hyprland_);
        std::filesystem::remove_all(runtime_);
    }
    // A Hyprland request socket where the compositor's signature says.
    void listenAsHyprland() {
        const std::string folder = runtime_ + "/hypr/test";
        std::filesystem::create_directories(folder);
        hyprland_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s/.socket.sock", folder.c_str());
        ASSERT_EQ(bind(hyprland_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(hyprland_, 4), 0);
        setenv("HYPRLAND_INSTANCE_SIGNATURE", "test", 1);
    }

    std::string runtime_;
    int hyprland_ = -1;
    X11Screen x11_;
    NoSettings settings_;
};

TEST_F(Route, NoCompositorKeepsTheX11Screen) {
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(wayland::ScreenRoute::probe(x11_, settings_));
    setenv("WAYLAND_DISPLAY", "wayland-gone", 1);
    EXPECT_FALSE(wayland::ScreenRoute::probe(x11_, settings_));
}

TEST_F(Route, EachCompositorGetsItsRouteAndWord) {
    struct Case {
        const char* why;
        bool screencopy, shell, hyprland;
        bool live, pickModeGrab;
        const char* noticeSays;  // a phrase of the notice; empty for none
    };
    const Case cases[] = {
        {"sway: screencopy, the pointer only in pick mode", true, true, false, true, true, "only in pick mode"},
        {"Hyprland: its socket tells the pointer, nothing to say", true, true, true, true, true, ""},
        {"screencopy without layer surfaces: nothing tells the pointer", true, false, false, true, false,
         "not where the pointer is"},
        {"neither screencopy nor a portal", false, false, false, false, false, "cannot see the screen"},
        {"layer surfaces but no screencopy: pick mode still holds the keys", false, true, false, false, true,
         "cannot see the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.hyprland) listenAsHyprland();
        FakeCompositorSetup s;
        s.outputs = {{{0, 0, 64, 48}}};
        s.screencopyVersion = c.screencopy ? 3 : 0;
        s.shell = c.shell;
        FakeCompositor compositor(s);
        auto route = wayland::ScreenRoute::probe(x11_, settings_);
        ASSERT_TRUE(route);
        route->begin();
        platform::Screen& screen = route->screen();
        EXPECT_EQ(screen.access().live, c.live);
        EXPECT_EQ(route->keyboardGrab() != nullptr, c.pickModeGrab);
        const std::string notice = screen.takeNotice();
        if (*c.noticeSays)
            EXPECT_NE(notice.find(c.noticeSays), std::string::npos) << notice;
        else
            EXPECT_EQ(notice, "");
        EXPECT_EQ(screen.takeNotice(), "");  // once
        // The monitors are the compositor's where it copies, XWayland's otherwise.
        const std::vector<forms::Rect> outputs{{0, 0, 64, 48}};
        EXPECT_EQ(screen.monitors(), c.live ? outputs : x11_.monitors());
        if (hyprland_ >= 0) close(hyprland_);
        hyprland_ = -1;
        unsetenv("HYPRLAND_INSTANCE_SIGNATURE");
    }
}

TEST_F(Route, SwaysWordOnThePointerIsToldAtTheFirstStartOnly) {
    sim::Settings kept;
    FakeCompositorSetup s;
    s.outputs = {{{0, 0, 64, 48}}};
    s.screencopyVersion = 3;
    s.shell = true;
    FakeCompositor compositor(s);
    for (const bool first : {true, false}) {
        auto route = wayland::ScreenRoute::probe(x11_, kept);
        ASSERT_TRUE(route);
        EXPECT_EQ(route->screen().takeNotice().empty(), !first) << (first ? "the first start" : "the next start");
    }
}

}  // namespace
