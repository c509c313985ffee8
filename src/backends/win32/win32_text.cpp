#include "backends/win32/win32_text.h"

#include <windows.h>

namespace win32 {

namespace {

std::wstring toWide(UINT codePage, std::string_view bytes) {
    if (bytes.empty()) return {};
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

std::string fromWide(UINT codePage, std::wstring_view text) {
    if (text.empty()) return {};
    const int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

std::wstring wide(std::string_view utf8) { return toWide(CP_UTF8, utf8); }
std::string utf8(std::wstring_view text) { return fromWide(CP_UTF8, text); }
std::string toAnsi(std::string_view utf8) { return fromWide(CP_ACP, wide(utf8)); }
std::string fromAnsi(std::string_view ansi) { return utf8(toWide(CP_ACP, ansi)); }

}  // namespace win32
