#include "backends/win32/win32_services.h"

#include <windows.h>

#include <cstdio>

#include "backends/win32/text_box.h"
#include "backends/win32/win32_text.h"
#include "platform/box_text.h"
#include "platform/profile.h"

namespace win32 {

HWND Win32Dialogs::boxOwner() const {
    // The active window of this thread, if it is one of the program's shown windows: the box
    // stays in front of it and disables it while open. Otherwise (the tray menu's hidden
    // window, another program active) the main window, so that the box is not left under it.
    HWND owner = GetActiveWindow();
    if (!owner || !IsWindowVisible(owner)) owner = main_;
    return owner;
}

int Win32Dialogs::messageBox(const std::string& text, int style, const std::string& title) {
    HWND owner = boxOwner();
    UINT flags = static_cast<UINT>(style);
    if (main_ && (GetWindowLongW(main_, GWL_EXSTYLE) & WS_EX_TOPMOST)) flags |= MB_TOPMOST;
    // The system's box wraps at spaces only: a long path would widen it past the screen.
    return MessageBoxW(owner, wide(platform::boxText(text)).c_str(), wide(title).c_str(), flags);
}

std::optional<std::string> Win32Dialogs::askText(const platform::TextQuestion& question) {
    return askTextInBox(question, boxOwner());
}

void Win32Process::end(int status) {
    std::fflush(nullptr);
    ExitProcess(static_cast<UINT>(status));
}

std::string Win32Profiles::read(const std::string& path, std::string_view section, std::string_view key,
                                std::string_view defaultValue) {
    // The buffer of the classic call: 255 characters and the NUL. The wide call reads the
    // file's 8-bit text in the ANSI code page as the classic one did, and names a file in
    // any folder.
    wchar_t buffer[platform::kProfileValueLimit + 1] = {};
    const DWORD n = GetPrivateProfileStringW(wide(section).c_str(), wide(key).c_str(), wide(defaultValue).c_str(),
                                             buffer, platform::kProfileValueLimit + 1, wide(path).c_str());
    return utf8(std::wstring_view(buffer, n));
}

}  // namespace win32
