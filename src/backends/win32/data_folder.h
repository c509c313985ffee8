// Where the user's data lives on Windows.
#pragma once

#include <string>

namespace win32 {

// %APPDATA%\Lentix\Palettes: the roaming application data folder, which follows the user to
// another machine of the domain; empty when Windows names none.
std::string roamingPalettesFolder();

}  // namespace win32
