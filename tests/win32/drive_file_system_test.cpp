// The drives, the current folder and the folders' entries as the dialogs' lists read them
// under Wine.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <regex>

#include "backends/win32/drive_file_system.h"
#include "backends/win32/win32_text.h"
#include "platform/files.h"
#include "support/test_files.h"

TEST(DriveFileSystem, EveryDriveByItsLetter) {
    win32::DriveFileSystem fs;
    const auto drives = fs.volumes();
    ASSERT_FALSE(drives.empty());
    const std::regex root("[A-Z]:\\\\"), name("[a-z]:( \\[.+\\])?");
    for (const forms::Volume& d : drives) {
        EXPECT_TRUE(std::regex_match(d.root, root)) << d.root;
        EXPECT_TRUE(std::regex_match(d.name, name)) << d.name;
        EXPECT_EQ(d.name[0], d.root[0] - 'A' + 'a') << d.name;
    }
    for (const char* letter : {"C:\\", "Z:\\"})
        EXPECT_TRUE(std::any_of(drives.begin(), drives.end(), [&](const forms::Volume& d) { return d.root == letter; }))
            << letter << " is one of Wine's drives";
}

TEST(DriveFileSystem, DriveNamesAsTheClassicListShowsThem) {
    struct Case { const char* root; const char* label; const char* name; };
    const Case kCases[] = {
        {"C:\\", "", "c:"},
        {"D:\\", "DATA", "d: [DATA]"},
        {"E:\\", "Ren\xC3\xA9s disk", "e: [Ren\xC3\xA9s disk]"},
    };
    for (const Case& c : kCases) EXPECT_EQ(win32::driveName(c.root, c.label), c.name);
}

TEST(DriveFileSystem, FoldersAndFilesWithoutHiddenOnesSortedForReading) {
    testing_support::TempFolder folder;
    const std::string base = folder.path();
    for (const char* name : {"b", "A", "c\xC3\xA9", "Gr\u00FCn", "\u0394\u03B7\u03BC\u03AE\u03C4\u03C1\u03B7\u03C2", "\u7A0B\u5E8F", "hidden folder"})
        ASSERT_TRUE(CreateDirectoryW(win32::wide(platform::joinPath(base, name)).c_str(), nullptr)) << name;
    for (const char* name : {"z.ini", "Y.ini", "a.INI", "hidden.ini", "system.ini", "\xC3\xA9t\xC3\xA9.ini"})
        testing_support::writeFile(std::filesystem::path(win32::wide(platform::joinPath(base, name))), "x");
    SetFileAttributesW(win32::wide(platform::joinPath(base, "hidden folder")).c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW(win32::wide(platform::joinPath(base, "hidden.ini")).c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW(win32::wide(platform::joinPath(base, "system.ini")).c_str(), FILE_ATTRIBUTE_SYSTEM);

    win32::DriveFileSystem fs;
    using Names = std::vector<std::string>;
    EXPECT_EQ(fs.folders(base), (Names{"A", "b", "c\xC3\xA9", "Gr\u00FCn", "\u0394\u03B7\u03BC\u03AE\u03C4\u03C1\u03B7\u03C2", "\u7A0B\u5E8F"}));
    testing_support::writeFile(std::filesystem::path(win32::wide(platform::joinPath(base, "Gr\u00FCn\\Gr\u00FCn.ini"))), "x");
    EXPECT_EQ(fs.files(platform::joinPath(base, "Gr\u00FCn")), Names{"Gr\u00FCn.ini"});
    EXPECT_EQ(fs.files(base), (Names{"a.INI", "system.ini", "Y.ini", "z.ini", "\xC3\xA9t\xC3\xA9.ini"}))
        << "a system file that is not hidden shows, as in Explorer";
    EXPECT_EQ(fs.files(base + "\\"), fs.files(base)) << "a folder given with its separator";
    EXPECT_EQ(fs.folders(platform::joinPath(base, "b")), Names{}) << "an empty folder";
    EXPECT_EQ(fs.files(platform::joinPath(base, "missing")), std::nullopt);
    EXPECT_EQ(fs.folders(platform::joinPath(base, "z.ini")), std::nullopt) << "a file is no folder";
}

TEST(DriveFileSystem, TheCurrentFolderIsTheProcesss) {
    testing_support::TempFolder folder;
    const std::string here = platform::joinPath(folder.path(), "Ren\xC3\xA9");
    ASSERT_TRUE(CreateDirectoryW(win32::wide(here).c_str(), nullptr));
    wchar_t before[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryW(win32::wide(here).c_str()));
    EXPECT_EQ(win32::DriveFileSystem().currentFolder(), here);
    SetCurrentDirectoryW(before);
}
