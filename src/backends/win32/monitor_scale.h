// The integer scale of a monitor and of a window: its DPI over 96, rounded, at least 1; and a
// window's frame at its monitor's DPI.
//
// Implements: [x] a window's own DPI (Windows 10 1607 and later)  [x] a monitor's effective
//             DPI (Windows 8.1 and later)  [x] the screen's logical DPI where neither call is
//             there (one DPI for every monitor)  [x] the frame at a DPI (Windows 10 1607 and
//             later; the system's DPI before)  [ ] fractional scales
#pragma once

#include <windows.h>

#include <cstdint>

namespace win32 {

// The whole number of device pixels for one 96-dpi pixel at `dpi`: 120 (125 %) gives 1,
// 144 (150 %) gives 2. A DPI the system could not tell (0) gives 1.
int32_t scaleForDpi(UINT dpi);

// The scale of the monitor.
int32_t monitorScale(HMONITOR monitor);

// The DPI of the window's monitor, as the system tells it in WM_DPICHANGED.
UINT windowDpi(HWND window);

// The scale of the window: scaleForDpi(windowDpi(window)).
int32_t windowScale(HWND window);

// The window rectangle around `client` for a window of these styles at `dpi`: the frame is
// as thick as the monitor's DPI makes it, which the older call knows only for the system's
// DPI.
RECT frameAround(const RECT& client, DWORD style, DWORD exStyle, UINT dpi);

}  // namespace win32
