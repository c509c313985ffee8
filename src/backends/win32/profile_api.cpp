// Windows: skin values through the system's own profile reader, which gives the answers the
// portable reader (platform/profile.cpp) imitates elsewhere.
#include "platform/profile.h"

#include <windows.h>

#include "backends/win32/win32_text.h"

namespace platform {

std::string readProfileString(const Files&, const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue) {
    // The buffer of the classic call: 255 characters and the NUL.
    char buffer[kProfileValueLimit + 1] = {};
    const DWORD n = GetPrivateProfileStringA(win32::toAnsi(section).c_str(), win32::toAnsi(key).c_str(),
                                             win32::toAnsi(defaultValue).c_str(), buffer, sizeof buffer,
                                             win32::toAnsi(path).c_str());
    return win32::fromAnsi(std::string_view(buffer, n));
}

}  // namespace platform
