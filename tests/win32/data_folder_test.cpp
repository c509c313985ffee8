// The palettes' folder of the Windows build in Wine's fresh prefix: the roaming application
// data folder the shell names, and palettes written there under names beyond ASCII.
#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <string>

#include "backends/win32/data_folder.h"
#include "backends/win32/win32_text.h"
#include "palette/palette_store.h"
#include "platform/local_data_files.h"

TEST(DataFolder, PalettesLiveInTheRoamingAppDataFolder) {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    ASSERT_TRUE(appData && *appData);
    EXPECT_EQ(win32::roamingPalettesFolder(), win32::utf8(appData) + "\\Lentix\\Palettes");
}

TEST(DataFolder, APaletteOfAnyNameIsWrittenWhereWindowsProgramsFindIt) {
    const std::string folder = win32::roamingPalettesFolder();
    platform::LocalDataFiles files(folder);
    PaletteStore store(files);
    ASSERT_TRUE(store.read().empty());
    // "Caf\u00e9 \u7d05" : an accent of the ANSI code page and a character beyond it.
    ASSERT_EQ(store.create("Caf\xC3\xA9 \xE7\xB4\x85"), std::nullopt);
    store.choose("Caf\xC3\xA9 \xE7\xB4\x85.gpl");
    ASSERT_EQ(store.addColour(forms::rgb(1, 2, 3), "One"), std::nullopt);
    ASSERT_EQ(store.addColour(forms::rgb(4, 5, 6), "Two"), std::nullopt);

    const std::wstring path = win32::wide(folder) + L"\\Caf\u00e9 \u7d05.gpl";
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, std::string("GIMP Palette\nName: Caf\xC3\xA9 \xE7\xB4\x85\nColumns: 0\n#\n"
                                             "  1   2   3\tOne\n  4   5   6\tTwo\n").size());
    PaletteStore again(files);
    ASSERT_TRUE(again.read().empty());
    ASSERT_EQ(again.palettes().size(), 1u);
    EXPECT_EQ(again.palettes()[0].palette.colours.size(), 2u);
}
