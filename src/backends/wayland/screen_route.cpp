#include "backends/wayland/screen_route.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "backends/wayland/portal_route.h"
#include "backends/wayland/screencopy_capture.h"
#include "backends/wayland/wayland_settings.h"

namespace wayland {

namespace {

// Long enough for a loaded compositor to answer a few round trips; an X11 session whose
// WAYLAND_DISPLAY names a dead socket starts after it as it always did.
constexpr std::chrono::milliseconds kConnectDeadline{2000};

constexpr char kPickModeOnly[] =
    "On this desktop Lentix can see where the pointer is only in pick mode: then the view follows "
    "it exactly. Between picks the view stays on the last point.\n\n"
    "Enter pick mode with Pick Mode in the menu, with the pick hotkey while a Lentix window has the "
    "focus, or with a key of your own that runs \"lentix --pick\" (in sway's configuration, for "
    "example: bindsym Ctrl+Alt+p exec lentix --pick).";

constexpr char kNoPointer[] =
    "Lentix can see the screen on this desktop but not where the pointer is: the compositor tells "
    "no program, and offers no surface for pick mode. The view stays on one point.";

constexpr char kNoRoute[] =
    "Lentix cannot see the screen on this desktop: the compositor offers no screen copy to "
    "programs and no screen sharing portal is running. The view stays black.";

constexpr char kCompositorGone[] = "Lentix lost its connection to the compositor.";

// Whether the user was told how the view follows the pointer on a compositor that tells it
// to no program.
const std::string kPointerNoticeValue = "PointerNotice";

}  // namespace

ScreenRoute::ScreenRoute(std::unique_ptr<WaylandConnection> connection) : connection_(std::move(connection)) {}

ScreenRoute::~ScreenRoute() = default;

std::unique_ptr<ScreenRoute> ScreenRoute::probe(platform::Screen& x11, platform::SettingsStore& settings) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name) return nullptr;
    std::unique_ptr<WaylandConnection> connection = WaylandConnection::open(kConnectDeadline);
    if (!connection) return nullptr;
    std::unique_ptr<ScreenRoute> r(new ScreenRoute(std::move(connection)));
    WaylandConnection& c = *r->connection_;
    if (LayerOverlay::offered(c)) r->overlay_ = std::make_unique<LayerOverlay>(c);

    Route route;
    if (c.screencopy() && c.shm()) {
        route.start = [&c](std::string& why, const Patience&) -> std::unique_ptr<Capture> {
            if (c.alive()) return std::make_unique<ScreencopyCapture>(c);
            why = kCompositorGone;
            return nullptr;
        };
        // Hyprland tells the pointer wherever it is; the overlay knows it only in pick mode.
        if (auto socket = hyprlandSocket(std::getenv("HYPRLAND_INSTANCE_SIGNATURE"), std::getenv("XDG_RUNTIME_DIR"))) {
            r->hyprland_ = std::make_unique<HyprlandPointer>(*socket);
            route.pointers.push_back(r->hyprland_.get());
        }
        if (r->overlay_) route.pointers.push_back(r->overlay_.get());
        // Told once for good: the user learns it at the first start on this desktop.
        if (!r->hyprland_ && readSetting(settings, kPointerNoticeValue).empty()) {
            route.notice = r->overlay_ ? kPickModeOnly : kNoPointer;
            writeSetting(settings, kPointerNoticeValue, "told");
        }
    } else if (std::optional<Route> portal = screenCastRoute(settings, x11)) {
        route = std::move(*portal);
    } else {
        route.notice = kNoRoute;
    }
    if (!route.pickOnce) route.pickOnce = portalColourPick();
    r->screen_ = std::make_unique<WaylandScreen>(std::move(route), x11);
    return r;
}

void ScreenRoute::dispatch() {
    connection_->dispatch();
    if (overlay_) overlay_->deliver();
}

bool ScreenRoute::flush() {
    connection_->flush();
    return connection_->hasQueued();
}

}  // namespace wayland
