// The desktop portal's part of the screen route on a Wayland desktop: the live view through
// the ScreenCast portal, and the Screenshot portal's colour pick beside any route.
#pragma once

#include <functional>
#include <optional>

#include "backends/wayland/wayland_screen.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace wayland {

// The route through the ScreenCast portal, the pointer from its cursor metadata; nothing when
// the session's portal does not share monitors. `settings` keeps the user's consent; `x11`
// (XWayland's screen) tells the monitors' layout where the portal does not; both outlive the
// route.
std::optional<Route> screenCastRoute(platform::SettingsStore& settings, platform::Screen& x11);

// The portal's one-shot colour pick for a route; null when the portal offers none.
std::function<std::optional<forms::Colour>()> portalColourPick();

}  // namespace wayland
