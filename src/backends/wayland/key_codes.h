// The keys of pick mode from the Linux key codes a Wayland keyboard sends. The codes name a
// key's place on the keyboard, read here as on a US layout.
#pragma once

#include <cstdint>

#include "platform/services.h"

namespace wayland {

// The key at this code (as wl_keyboard's key event gives it).
platform::GrabbedKey grabbedKey(uint32_t code);
// Whether the code is one of the Shift keys.
bool isShift(uint32_t code);

}  // namespace wayland
