// The program's text is UTF-8; Windows takes UTF-16 in its wide calls and the ANSI code
// page in the others.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);
// To and from the ANSI code page, which the profile and registry calls speak.
std::string toAnsi(std::string_view utf8);
std::string fromAnsi(std::string_view ansi);

}  // namespace win32
