#include "backends/win32/win32_services.h"

#include <windows.h>

#include <cstdio>

#include "backends/win32/win32_text.h"

namespace win32 {

int Win32Dialogs::messageBox(const std::string& text, int style, const std::string& title) {
    // The active window of this thread, if it is one of the program's: the box stays in
    // front of it and disables it while open.
    return MessageBoxW(GetActiveWindow(), wide(text).c_str(), wide(title).c_str(), static_cast<UINT>(style));
}

void Win32Process::end(int status) {
    std::fflush(nullptr);
    ExitProcess(static_cast<UINT>(status));
}

}  // namespace win32
