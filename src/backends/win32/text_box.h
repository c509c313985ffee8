// A line of text asked for in a modal box of the system's own controls, from a dialog
// template made in memory, so that the program stays one file with no resource of its own
// for it: the prompt (STATIC), the field (EDIT), its check under it (STATIC), OK and Cancel.
//
// Implements: [x] plain texts (no access keys in the labels)  [x] the check at each change
//             [x] owned, above the owner when it is topmost  [x] the system's dialog font
//             at the system's DPI  [ ] a multi-line field
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/services.h"

namespace win32 {

std::optional<std::string> askTextInBox(const platform::TextQuestion& question, HWND owner);

}  // namespace win32
