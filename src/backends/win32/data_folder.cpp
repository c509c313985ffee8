#include "backends/win32/data_folder.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "backends/win32/win32_text.h"

namespace win32 {

std::string roamingPalettesFolder() {
    PWSTR folder = nullptr;
    // The shell's answer, not %APPDATA%, which a program started with another environment lacks.
    const HRESULT found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder);
    std::string palettes;
    if (SUCCEEDED(found) && folder && *folder) palettes = utf8(folder) + "\\Lentix\\Palettes";
    CoTaskMemFree(folder);
    return palettes;
}

}  // namespace win32
