// A top-level window of the program's put at a place, brought onto its monitor.
//
// Implements: [x] the whole window on the work area of the monitor nearest the place
#pragma once

#include <windows.h>

#include "forms/geometry.h"

namespace win32 {

// Puts the window's top-left corner at `at`, moved in where the window would reach past the
// work area of the monitor nearest `at`: Windows keeps no window on the screen by itself.
// `flags` go to SetWindowPos besides its keeping of size and stacking (SWP_NOACTIVATE, say).
void placeOnMonitor(HWND window, forms::Point at, UINT flags);

}  // namespace win32
