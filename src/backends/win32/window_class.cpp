#include "backends/win32/window_class.h"

#include <cassert>

namespace win32 {

void registerWindowClass(const WindowClass& windowClass) {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = windowClass.style;
    c.lpfnWndProc = windowClass.procedure;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = windowClass.arrowCursor ? LoadCursorW(nullptr, IDC_ARROW) : nullptr;
    c.lpszClassName = windowClass.name;
    const bool registered = RegisterClassExW(&c) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    assert(registered && "a window class of the program could not be registered");
    (void)registered;
}

}  // namespace win32
