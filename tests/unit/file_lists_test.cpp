#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backends/sim/sim_platform.h"
#include "forms/file_lists.h"
#include "forms/form.h"
#include "forms/path_text.h"
#include "platform/files.h"
#include "platform/local_file_system.h"
#include "support/test_files.h"

using forms::RunError;
using testing_support::TempFolder;
using testing_support::writeFile;
using Names = std::vector<std::string>;

namespace {
namespace fs = std::filesystem;
}

TEST(FileLists, Patterns) {
    struct Case { const char* name; const char* pattern; bool matches; };
    const Case kCases[] = {
        {"skin.ini", "*.ini", true},     {"SKIN.INI", "*.ini", true},   {"skin.ini.bak", "*.ini", false},
        {"skin.inix", "*.ini", false},   {".ini", "*.ini", true},       {"readme", "*.*", true},
        {"a.txt", "*.ini;*.txt", true},  {"ab.ini", "?.ini", false},    {"a.ini", "?.ini", true},
        {"main.bmp", "m*n.*", true},     {"x", "", false},
    };
    for (const Case& c : kCases) EXPECT_EQ(forms::matchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(FileLists, VolumesFromTheMountTable) {
#ifdef _WIN32
    GTEST_SKIP() << "a POSIX mount table: Windows lists its drives (backends/win32/drive_file_system.h)";
#endif
    const char* mounts =
        "/dev/sda1 / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "/dev/sdb1 /media/ann/MY\\040STICK vfat rw 0 0\n"
        "/dev/sr0 /run/media/ann/CD vfat ro 0 0\n"
        "/dev/sdc1 /mnt/CD ext4 rw 0 0\n"
        "/dev/sdd1 /mnt/tool/private/data ext4 rw 0 0\n"
        "/dev/sde1 /media/OLD vfat rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n";
    const std::vector<forms::Volume> v = platform::volumesOf("/home/ann/", mounts);
    Names roots, names;
    for (const auto& one : v) roots.push_back(one.root), names.push_back(one.name);
    EXPECT_EQ(roots, (Names{"/home/ann", "/", "/media/ann/MY STICK", "/run/media/ann/CD", "/mnt/CD", "/media/OLD"}));
    EXPECT_EQ(names, (Names{"Home", "File System", "MY STICK", "CD", "CD (2)", "OLD"}));
    EXPECT_EQ(platform::volumesOf("", "").size(), 1u);
}

// The folder list over a volume with a few folders, and one whose medium is missing.
class FolderList : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* f : {"b/inner", "A", "c", ".hidden"}) fs::create_directories(fs::path(volume.path()) / f);
        writeFile(fs::path(volume.path()) / "file.ini", "");
        fileSystem.setVolumes({{volume.path(), "Data"}, {platform::joinPath(volume.path(), "missing"), "CD"}, {root, "File System"}});
        fileSystem.setCurrentFolder(platform::joinPath(volume.path(), "b"));
    }
    Names labels(const forms::DirList& list) {
        Names out;
        for (const auto& e : list.entries()) out.push_back(std::string(e.depth, ' ') + e.label + (e.open ? "+" : ""));
        return out;
    }
    TempFolder volume;
    // The root of the file system that holds the volume: "/", or its drive on Windows.
    const std::string root = fs::path(volume.path()).root_path().string();
    sim::FileSystem fileSystem;
    forms::Form form{"frmTest", {}, forms::Form::Dialog{}};
};

TEST_F(FolderList, ShowsTheWayDownAndTheSubfolders) {
    forms::DirList list(form, "dir", fileSystem);
    int changes = 0;
    list.onChange = [&] { ++changes; };
    const Names tail = labels(list);
    const size_t n = tail.size();
    ASSERT_GE(n, 3u);
    EXPECT_EQ(tail.front(), root + "+");
    EXPECT_EQ(tail[n - 2], std::string(n - 2, ' ') + "b+");
    EXPECT_EQ(tail[n - 1], std::string(n - 1, ' ') + "inner");

    ASSERT_EQ(list.setPath(".."), RunError::None);
    EXPECT_EQ(list.path(), volume.path());
    EXPECT_EQ(labels(list).back(), std::string(n - 2, ' ') + "c");  // A, b, c: sorted, no hidden
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(list.setPath(volume.path() + "/"), RunError::None);
    EXPECT_EQ(changes, 1);  // the same folder written otherwise is no change
}

TEST_F(FolderList, AssignmentErrors) {
    forms::DirList list(form, "dir", fileSystem);
    int changes = 0;
    list.onChange = [&] { ++changes; };
    EXPECT_EQ(list.setPath("CD"), RunError::DeviceUnavailable);
    EXPECT_EQ(list.setPath(volume.path() + "/missing"), RunError::DeviceUnavailable);
    EXPECT_EQ(list.setPath(volume.path() + "/nowhere"), RunError::PathNotFound);
    EXPECT_EQ(list.path(), platform::joinPath(volume.path(), "b"));
    EXPECT_EQ(changes, 0);
}

TEST_F(FolderList, AVolumeNameReturnsToItsLastFolder) {
    forms::DirList list(form, "dir", fileSystem);
    ASSERT_EQ(list.setPath("File System"), RunError::None);
    EXPECT_EQ(list.path(), root);
    ASSERT_EQ(list.setPath("Data"), RunError::None);
    EXPECT_EQ(list.path(), platform::joinPath(volume.path(), "b"));
}

TEST_F(FolderList, DriveListFollowsPathsAndNames) {
    forms::DriveList drives(form, "drv", fileSystem);
    int changes = 0;
    drives.onChange = [&] { ++changes; };
    EXPECT_EQ(drives.drive(), "Data");  // the deepest volume holding the current folder
    drives.setDrive((fs::path(root) / "etc").string());
    EXPECT_EQ(drives.drive(), "File System");
    drives.setDrive(volume.path() + "/b/inner");
    EXPECT_EQ(drives.drive(), "Data");
    drives.setDrive("nothing of the kind");
    EXPECT_EQ(drives.drive(), "Data");
    EXPECT_EQ(changes, 2);
}

TEST_F(FolderList, FoldersAndFilesNamedBeyondAscii) {
    const Names kNames = {"Gr\u00FCn", "\u0394\u03B7\u03BC\u03AE\u03C4\u03C1\u03B7\u03C2", "\u7A0B\u5E8F"};
    for (const std::string& name : kNames) writeFile(forms::pathOf(platform::joinPath(volume.path(), name)) / "skin.ini", "");
    forms::DirList list(form, "dir", fileSystem);
    forms::FileList files(form, "file", fileSystem);
    files.setPattern("*.ini");
    for (const std::string& name : kNames) {
        SCOPED_TRACE(name);
        const std::string folder = platform::joinPath(volume.path(), name);
        ASSERT_EQ(list.setPath(folder), RunError::None);
        EXPECT_EQ(list.path(), folder);
        EXPECT_EQ(list.entries().back().label, name);
        EXPECT_EQ(list.entries().back().path, folder);
        ASSERT_EQ(list.setPath(".."), RunError::None);
        EXPECT_EQ(list.path(), volume.path());
        files.setPath(folder);
        EXPECT_EQ(files.path(), folder);
        EXPECT_EQ(files.names(), Names{"skin.ini"});
    }
}

TEST_F(FolderList, AFolderThatCannotBeReadListsNoFiles) {
    forms::FileList files(form, "file", fileSystem);
    files.setPath(volume.path());
    files.setPattern("*.ini");
    EXPECT_EQ(files.names(), (Names{"file.ini"}));
    files.setPath(volume.path() + "/nowhere");
    EXPECT_TRUE(files.names().empty());
    EXPECT_EQ(files.fileName(), "");
}
