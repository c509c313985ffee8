#include "backends/wayland/portal_route.h"

#include "backends/wayland/portal_screencast.h"
#include "backends/wayland/screenshot_pick.h"

namespace wayland {

std::optional<Route> screenCastRoute(platform::SettingsStore& settings) {
    if (!screenCastOffered()) return std::nullopt;
    Route route;
    route.start = [&settings](std::string& why) { return startScreenCast(settings, why); };
    route.pickOnce = portalColourPick();
    return route;
}

std::function<std::optional<forms::Colour>()> portalColourPick() {
    if (!pickColorOffered()) return nullptr;
    return pickColor;
}

}  // namespace wayland
