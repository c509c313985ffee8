// The integer scale of a monitor and of a window: its DPI over 96, rounded, at least 1.
//
// Implements: [x] a window's own DPI (Windows 10 1607 and later)  [x] a monitor's effective
//             DPI (Windows 8.1 and later)  [x] the screen's logical DPI where neither call is
//             there (one DPI for every monitor)  [ ] fractional scales
#pragma once

#include <windows.h>

#include <cstdint>

namespace win32 {

// The whole number of device pixels for one 96-dpi pixel at `dpi`: 120 (125 %) gives 1,
// 144 (150 %) gives 2. A DPI the system could not tell (0) gives 1.
int32_t scaleForDpi(UINT dpi);

// The scale of the monitor.
int32_t monitorScale(HMONITOR monitor);

// The scale of the window, as the system tells it in WM_DPICHANGED.
int32_t windowScale(HWND window);

}  // namespace win32
