#include "backends/win32/win32_services.h"

#include <windows.h>

#include <cstdio>

#include "backends/win32/win32_text.h"

namespace win32 {

int Win32Dialogs::messageBox(const std::string& text, int style, const std::string& title) {
    // The active window of this thread, if it is one of the program's shown windows: the box
    // stays in front of it and disables it while open. Otherwise (the tray menu's hidden
    // window, another program active) the main window, so that the box is not left under it.
    HWND owner = GetActiveWindow();
    if (!owner || !IsWindowVisible(owner)) owner = main_;
    UINT flags = static_cast<UINT>(style);
    if (main_ && (GetWindowLongW(main_, GWL_EXSTYLE) & WS_EX_TOPMOST)) flags |= MB_TOPMOST;
    return MessageBoxW(owner, wide(text).c_str(), wide(title).c_str(), flags);
}

void Win32Process::end(int status) {
    std::fflush(nullptr);
    ExitProcess(static_cast<UINT>(status));
}

}  // namespace win32
