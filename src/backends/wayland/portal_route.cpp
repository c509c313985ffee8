/*
 * Offers the portal's services to the screen route as callables: one that starts a screen cast and
 * one that picks a single colour. Each is given only when the portal reports the feature behind
 * it.
 */
#include "backends/wayland/portal_route.h"

#include <memory>

#include "backends/wayland/portal_screencast.h"
#include "backends/wayland/screenshot_pick.h"

namespace wayland {

std::optional<Route> screenCastRoute(platform::SettingsStore& settings, platform::Screen& x11) {
    if (!screenCastOffered()) return std::nullopt;
    Route route;
    // The menu can ask again while the portal's dialog is up: one question at a time.
    auto asking = std::make_shared<bool>(false);
    route.start = [&settings, &x11, asking](std::string& why, const Patience& patience) -> std::unique_ptr<Capture> {
        // An overlapping call gets null and `why` stays as it was, so no sentence comes with this
        // refusal.
        if (*asking) return nullptr;
        *asking = true;
        std::unique_ptr<Capture> capture = startScreenCast(settings, x11.monitors(), patience, why);
        *asking = false;
        return capture;
    };
    route.pickOnce = portalColourPick();
    return route;
}

std::function<std::optional<forms::Colour>()> portalColourPick() {
    if (!pickColorOffered()) return nullptr;
    return pickColor;
}

}  // namespace wayland
