#include "backends/win32/win32_services.h"

#include <windows.h>
#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "backends/win32/text_box.h"
#include "backends/win32/win32_text.h"
#include "platform/box_text.h"
#include "platform/profile.h"

namespace win32 {

int Win32Dialogs::messageBox(const std::string& text, int style, const std::string& title) {
    // The active window of this thread, if it is one of the program's shown windows: the box
    // stays in front of it and disables it while open. Otherwise (the tray menu's hidden
    // window, another program active) the main window, so that the box is not left under it.
    const HWND owner = this->owner();
    UINT flags = static_cast<UINT>(style);
    if (main_ && (GetWindowLongW(main_, GWL_EXSTYLE) & WS_EX_TOPMOST)) flags |= MB_TOPMOST;
    // The system's box wraps at spaces only: a long path would widen it past the screen.
    return MessageBoxW(owner, wide(platform::boxText(text)).c_str(), wide(title).c_str(), flags);
}

namespace {

// The system's save or open dialog, owned by `owner`, opening in the known folder given; the
// path chosen, or nothing when the user cancelled.
std::optional<std::string> askForFile(HWND owner, bool save, const std::string& title, REFKNOWNFOLDERID folder,
                                      const std::wstring& filter, const std::wstring& suggested,
                                      const std::wstring& extension) {
    // The longest path the wide calls take.
    std::vector<wchar_t> path(32768, L'\0');
    suggested.copy(path.data(), std::min(suggested.size(), path.size() - 1));
    const std::wstring caption = wide(title);
    PWSTR initial = nullptr;
    const bool haveInitial = SUCCEEDED(SHGetKnownFolderPath(folder, 0, nullptr, &initial));
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrInitialDir = haveInitial ? initial : nullptr;
    dialog.lpstrTitle = caption.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // The program's current folder stays where it was: skins are found from it.
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                   (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    CoTaskMemFree(initial);
    if (!chosen) return std::nullopt;
    return utf8(path.data());
}

}  // namespace

std::optional<std::string> Win32Dialogs::saveFileName(const std::string& title, const std::string& suggestedName,
                                                      const platform::FileType& type) {
    const std::wstring extension = wide(type.extension);
    // Pairs of a name and its pattern, each ending in a NUL, and one more NUL at the end.
    std::wstring filter = wide(type.name) + L" (*." + extension + L")" + L'\0' + L"*." + extension + L'\0';
    filter += L'\0';
    return askForFile(owner(), true, title, FOLDERID_Pictures, filter, wide(suggestedName), extension);
}

std::optional<std::string> Win32Dialogs::openFileName(const std::string& title,
                                                      const std::vector<platform::FileType>& types) {
    // Pairs of a name and its pattern, each ending in a NUL: all the types, each of them,
    // every file, and one more NUL at the end.
    std::wstring all;
    for (const platform::FileType& type : types) all += (all.empty() ? L"" : L";") + (L"*." + wide(type.extension));
    std::wstring filter;
    if (types.size() > 1) filter += L"All of these (" + all + L")" + L'\0' + all + L'\0';
    for (const platform::FileType& type : types) {
        const std::wstring pattern = L"*." + wide(type.extension);
        filter += wide(type.name) + L" (" + pattern + L")" + L'\0' + pattern + L'\0';
    }
    filter += std::wstring(L"Every file (*.*)") + L'\0' + L"*.*" + L'\0' + L'\0';
    return askForFile(owner(), false, title, FOLDERID_Documents, filter, L"", L"");
}

HWND Win32Dialogs::owner() const {
    HWND active = GetActiveWindow();
    return active && IsWindowVisible(active) ? active : main_;
}

std::optional<std::string> Win32Dialogs::askText(const platform::TextQuestion& question) {
    return askTextInBox(question, owner());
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
