// What Windows says of a test's window: its place and size, and its shape.
#pragma once

#include <windows.h>

#include <vector>

#include "backends/win32/form_painter.h"
#include "forms/geometry.h"

inline forms::Rect windowRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The rectangles of the window's region; none for a window without one.
inline std::vector<forms::Rect> shapeOf(HWND hwnd) {
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    std::vector<forms::Rect> out;
    if (GetWindowRgn(hwnd, rgn) != ERROR) out = win32::rectsOf(rgn);
    DeleteObject(rgn);
    return out;
}
