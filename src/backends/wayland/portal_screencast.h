// The ScreenCast portal's route: the user shares the monitors once, the desktop streams them
// over PipeWire with the pointer as metadata, and the consent is kept for the next start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/wayland/capture.h"
#include "platform/settings_store.h"

namespace wayland {

// Whether the session's portal can share whole monitors.
bool screenCastOffered();

// Asks the portal to share the monitors and opens their streams. The consent given at an
// earlier start is passed back from `settings`, and the one the portal gives now is kept
// there. Nothing, with a sentence for the user in `why`, when the user or the desktop refuses
// or the portal does not answer. A stream the portal gives no position of is placed by
// `monitors`, the desktop's layout as the X11 side sees it; where that cannot be decided, the
// first stream alone is shown, with a sentence for the user in `why`. Waits in a nested event
// loop while the portal asks the user, with `patience`.
std::unique_ptr<Capture> startScreenCast(platform::SettingsStore& settings, const std::vector<forms::Rect>& monitors,
                                         const Patience& patience, std::string& why);

}  // namespace wayland
