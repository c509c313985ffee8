/*
 * Clamps a window's corner by the size the window has at the call, so it is sized first.
 */
#include "backends/win32/window_place.h"

#include <algorithm>

namespace win32 {

void placeOnMonitor(HWND window, forms::Point at, UINT flags) {
    RECT r;
    GetWindowRect(window, &r);
    const LONG w = r.right - r.left, h = r.bottom - r.top;
    MONITORINFO m{};
    m.cbSize = sizeof m;
    GetMonitorInfoW(MonitorFromPoint(POINT{at.x, at.y}, MONITOR_DEFAULTTONEAREST), &m);
    // On a work area from 0 to 1920, a window 400 wide asked for at 1700 goes to 1520. One wider
    // than the area keeps its left edge in view.
    const LONG x = std::max(m.rcWork.left, std::min<LONG>(at.x, m.rcWork.right - w));
    const LONG y = std::max(m.rcWork.top, std::min<LONG>(at.y, m.rcWork.bottom - h));
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | flags);
}

}  // namespace win32
