// A form's popup menu as a native menu at the pointer.
//
// Implements: [x] captions with access keys  [x] separators  [x] disabled items
//             [x] closing when the user clicks elsewhere, from the tray too
//             [ ] submenus  [ ] a default item in bold
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

#include "forms/menu.h"

namespace win32 {

// The native menu of `menu`'s items: item i has the command number i + 1, the caption with
// its "&" access key, grey when it is disabled; "-" items are separators.
HMENU makePopupMenu(const forms::Menu& menu);

// Pops the menu up at the pointer for `owner` and waits until it closes: the index of the
// item chosen, or nothing.
std::optional<size_t> trackPopupMenu(HWND owner, const forms::Menu& menu);

}  // namespace win32
