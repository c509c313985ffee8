// The program's own window classes, registered for the process as their first window is made.
#pragma once

#include <windows.h>

namespace win32 {

struct WindowClass {
    const wchar_t* name;
    WNDPROC procedure;
    UINT style = 0;            // CS_DBLCLKS where the second press of a double-click is read
    bool arrowCursor = false;  // the arrow over the client area, for windows the user points at
};

// Registers the class unless it is registered already. It has no background brush: its
// windows paint every pixel of their client area themselves.
void registerWindowClass(const WindowClass& windowClass);

}  // namespace win32
