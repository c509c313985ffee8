// Windows: skin values through the system's own profile reader, which gives the answers the
// portable reader (platform/profile.cpp) imitates elsewhere.
#include "platform/profile.h"

#include <windows.h>

#include "backends/win32/win32_text.h"

namespace platform {

std::string readProfileString(const Files&, const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue) {
    // The buffer of the classic call: 255 characters and the NUL. The wide call reads the
    // file's 8-bit text in the ANSI code page as the classic one did, and names a file in
    // any folder.
    wchar_t buffer[kProfileValueLimit + 1] = {};
    const DWORD n = GetPrivateProfileStringW(win32::wide(section).c_str(), win32::wide(key).c_str(),
                                             win32::wide(defaultValue).c_str(), buffer, kProfileValueLimit + 1,
                                             win32::wide(path).c_str());
    return win32::utf8(std::wstring_view(buffer, n));
}

}  // namespace platform
