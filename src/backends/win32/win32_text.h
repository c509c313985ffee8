// The program's text is UTF-8; Windows takes UTF-16 in its wide calls, which are the only
// ones the backend makes with text, so that names beyond the ANSI code page reach the system.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);

}  // namespace win32
