// The Screenshot portal's colour pick: the desktop lets the user pick one pixel anywhere,
// where the program cannot see the screen itself.
#pragma once

#include <optional>

#include "forms/colour.h"

namespace wayland {

// Whether the session's portal offers the pick.
bool pickColorOffered();

// The colour the user picked, waiting in a nested event loop; nothing when the user
// cancelled or the portal did not answer.
std::optional<forms::Colour> pickColor();

}  // namespace wayland
