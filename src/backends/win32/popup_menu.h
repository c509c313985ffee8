// A form's popup menu as a native menu at the pointer.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

#include "forms/menu.h"

namespace win32 {

// Pops the menu up at the pointer for `owner` and waits until it closes: the index of the
// item chosen, or nothing.
std::optional<size_t> trackPopupMenu(HWND owner, const forms::Menu& menu);

}  // namespace win32
