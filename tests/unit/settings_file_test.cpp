#include "platform/settings_file.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>
#include <string>

#include "platform/files.h"
#include "support/test_files.h"

namespace fs = std::filesystem;
using platform::kCurrentUser;
using platform::SettingsFile;
using platform::StoredValue;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

using namespace std::string_literals;

const char* const kMain = "Software\\Orvek Software\\Lentix";
const char* const kSkins = "Software\\Orvek Software\\Lentix\\Skins";

StoredValue text(const std::string& s) { return {platform::kRegSz, s + '\0'}; }

std::optional<std::string> contents(const std::string& path) { return platform::Files("").read(path, 1u << 20); }

size_t filesIn(const std::string& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

unsigned permissions(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A settings file two folders down in a fresh folder, neither of them made yet.
struct SettingsFileOnDisk : ::testing::Test {
    TempFolder temp;
    std::string config = temp.path() + "/config";
    std::string folder = config + "/lentix";
    std::string path = folder + "/settings.reg";
    SettingsFile store{path};
};

// A damaged file in the settings' place.
const char* const kDamaged = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"OnTop\"=\"True\n";

}  // namespace

TEST_F(SettingsFileOnDisk, FirstWriteMakesFoldersAndFileForTheUserAlone) {
    EXPECT_EQ(store.query(kCurrentUser, kMain, "OnTop"), std::nullopt);
    EXPECT_FALSE(fs::exists(config)) << "reading creates nothing";

    store.set(kCurrentUser, kMain, "OnTop", text("True"));
    EXPECT_EQ(permissions(config), 0700u);
    EXPECT_EQ(permissions(folder), 0700u);
    EXPECT_EQ(permissions(path), 0600u);
    EXPECT_EQ(contents(path),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"OnTop\"=\"True\"\n");
}

TEST_F(SettingsFileOnDisk, AWriteThatCannotLandIsTold) {
    writeFile(config, "a file where the folder goes");
    ::testing::internal::CaptureStderr();
    store.set(kCurrentUser, kMain, "OnTop", text("True"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Lentix: the settings could not be saved in " + path + " (Not a directory).\n");
    EXPECT_EQ(contents(config), "a file where the folder goes");
}

TEST_F(SettingsFileOnDisk, KeepsTypedValuesAndEverythingElseInTheFile) {
    writeFile(path,
              "REGEDIT4\r\n; kept\r\n[HKEY_CURRENT_USER\\Software\\Someone Else]\r\n\"X\"=dword:00000002\r\n");
    store.set(kCurrentUser, kMain, "LastCoordX", text("-1500"));
    store.set(kCurrentUser, kSkins, "CurrentSkinFile", text("Rdx6g.ini"));
    store.set(kCurrentUser, kMain, "NoNul", {1, "abc"});
    store.set(kCurrentUser, kMain, "Number", {4, "\x07\0\0\0"s});
    store.set(kCurrentUser, kMain, "lastcoordx", text("30"));

    // Another instance, or the next run, reads what this one wrote.
    SettingsFile other(path);
    EXPECT_EQ(other.query(kCurrentUser, "software\\orvek software\\LENTIX", "LastCoordX"), text("30"));
    EXPECT_EQ(other.query(kCurrentUser, kSkins, "CurrentSkinFile"), text("Rdx6g.ini"));
    EXPECT_EQ(other.query(kCurrentUser, kMain, "NoNul"), (StoredValue{1, "abc"}));
    EXPECT_EQ(other.query(kCurrentUser, kMain, "Number"), (StoredValue{4, "\x07\0\0\0"s}));
    EXPECT_EQ(other.query(kCurrentUser, kMain, "CurrentSkinFile"), std::nullopt) << "a value of another key";
    EXPECT_EQ(other.query(kCurrentUser, "Software\\Someone Else", "X"), (StoredValue{4, "\x02\0\0\0"s}));
    EXPECT_EQ(contents(path),
              "REGEDIT4\r\n"
              "; kept\r\n"
              "[HKEY_CURRENT_USER\\Software\\Someone Else]\r\n"
              "\"X\"=dword:00000002\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\r\n"
              "\"LastCoordX\"=\"30\"\r\n"
              "\"NoNul\"=hex(1):61,62,63\r\n"
              "\"Number\"=dword:00000007\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix\\Skins]\r\n"
              "\"CurrentSkinFile\"=\"Rdx6g.ini\"\r\n");

    // Every call reads the file anew: a change made outside shows at once.
    writeFile(path, "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"LastCoordX\"=\"45\"\n");
    EXPECT_EQ(store.query(kCurrentUser, kMain, "LastCoordX"), text("45"));
}

TEST_F(SettingsFileOnDisk, MovesADamagedFileAsideAndStartsAfresh) {
    writeFile(path, kDamaged);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.query(kCurrentUser, kMain, "OnTop"), std::nullopt);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Lentix: the settings file " + path +
                        " is damaged at line 3 (a string without its closing quote); it was moved to " + path +
                        ".bad and Lentix starts with its default settings.\n");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(contents(path + ".bad"), kDamaged);
    // The program is told too, once.
    EXPECT_EQ(store.takeSetAside(),
              (platform::SetAside{path, "is damaged at line 3 (a string without its closing quote)", path + ".bad"}));
    EXPECT_EQ(store.takeSetAside(), std::nullopt);

    store.set(kCurrentUser, kMain, "Grid", text("True"));
    EXPECT_EQ(store.query(kCurrentUser, kMain, "Grid"), text("True"));

    // The next damaged file goes to the next free name, the first stays as it was; a write
    // that finds the damage moves it aside too, then writes a fresh file.
    writeFile(path, "not a registry file");
    writeFile(path + ".bad.2", "someone's file");
    ::testing::internal::CaptureStderr();
    store.set(kCurrentUser, kMain, "OnTop", text("False"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("moved to " + path + ".bad.3 "), std::string::npos);
    EXPECT_EQ(contents(path + ".bad"), kDamaged);
    EXPECT_EQ(contents(path + ".bad.2"), "someone's file");
    EXPECT_EQ(contents(path + ".bad.3"), "not a registry file");
    EXPECT_EQ(store.query(kCurrentUser, kMain, "OnTop"), text("False"));
    EXPECT_EQ(store.query(kCurrentUser, kMain, "Grid"), std::nullopt);
}

TEST_F(SettingsFileOnDisk, LeavesAFileItCannotReadOrReplaceAsItIs) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads and writes whatever the permissions say";
    const std::string before = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"Grid\"=\"True\"\n";
    writeFile(path, before);

    // Unreadable: read as empty, neither moved nor written over, and said once.
    ::chmod(path.c_str(), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.query(kCurrentUser, kMain, "Grid"), std::nullopt);
    store.set(kCurrentUser, kMain, "Grid", text("False"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Lentix: the settings file " + path +
                  " cannot be read (Permission denied); it is left as it is and the settings will not be saved.\n");
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(contents(path), before);
    EXPECT_FALSE(fs::exists(path + ".bad"));

    // A folder the program may not write in: the write fails and the old file stays.
    ::chmod(folder.c_str(), 0500);
    store.set(kCurrentUser, kMain, "Grid", text("False"));
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileOnDisk, WhatIsNoRegularFileIsLeftAsItIsAndNeverWaitedFor) {
    fs::create_directories(folder);
    fs::create_directories(temp.path() + "/elsewhere");
    const std::string kept = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"Grid\"=\"True\"\n";
    writeFile(temp.path() + "/elsewhere/settings.reg", kept);
    struct Case {
        const char* why;
        std::function<void()> make;
        fs::file_type type;  // of what the name leads to, which must stay
    };
    const Case kCases[] = {
        {"a FIFO, whose open would wait for a writer", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         fs::file_type::fifo},
        {"a link to a device of endless bytes", [&] { fs::create_symlink("/dev/zero", path); },
         fs::file_type::character},
        {"a folder", [&] { fs::create_directory(path); }, fs::file_type::directory},
    };
    // An open or a read that waits for ever ends the test instead of hanging it.
    ::alarm(30);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(path);
        c.make();
        SettingsFile fresh(path);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(fresh.query(kCurrentUser, kMain, "Grid"), std::nullopt);
        fresh.set(kCurrentUser, kMain, "Grid", text("False"));
        fresh.begin();
        EXPECT_EQ(fresh.query(kCurrentUser, kMain, "OnTop"), std::nullopt);
        fresh.set(kCurrentUser, kMain, "OnTop", text("True"));
        fresh.commit();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "Lentix: the settings file " + path +
                      " is not a regular file; it is left as it is and the settings will not be saved.\n");
        EXPECT_EQ(fs::status(path).type(), c.type);
        EXPECT_EQ(filesIn(folder), 1u) << "nothing moved aside, nothing written beside it";
    }
    ::alarm(0);

    // A link to a settings file is followed, and a write replaces the file it leads to:
    // dotfile managers keep them elsewhere.
    fs::remove_all(path);
    fs::create_symlink(temp.path() + "/elsewhere/settings.reg", path);
    EXPECT_EQ(store.query(kCurrentUser, kMain, "Grid"), text("True"));
    store.set(kCurrentUser, kMain, "Grid", text("False"));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(contents(temp.path() + "/elsewhere/settings.reg"),
              "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"Grid\"=\"False\"\n");
    EXPECT_EQ(filesIn(folder), 1u);
    EXPECT_EQ(filesIn(temp.path() + "/elsewhere"), 1u);
}

TEST_F(SettingsFileOnDisk, AFileOverTheCapIsMovedAsideWhole) {
    // A valid file of exactly the cap is read; a longer one is set aside.
    const std::string head = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"Grid\"=\"True\"\n;";
    const std::string atCap = head + std::string(platform::kMaxSettingsBytes - head.size() - 1, 'x') + "\n";
    ASSERT_EQ(atCap.size(), platform::kMaxSettingsBytes);
    writeFile(path, atCap);
    EXPECT_EQ(store.query(kCurrentUser, kMain, "Grid"), text("True"));

    const std::string overCap = atCap + ";\n";
    writeFile(path, overCap);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.query(kCurrentUser, kMain, "Grid"), std::nullopt);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Lentix: the settings file " + path + " is larger than 1 MiB; it was moved to " + path +
                  ".bad and Lentix starts with its default settings.\n");
    std::ifstream moved(path + ".bad", std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(moved), {}) == overCap) << "not moved whole";
    store.set(kCurrentUser, kMain, "OnTop", text("True"));
    EXPECT_EQ(contents(path),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"OnTop\"=\"True\"\n");
}

TEST_F(SettingsFileOnDisk, ABatchReadsOnceAndWritesOnceWithTheOtherInstancesValues) {
    writeFile(path, "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"Grid\"=\"True\"\n");
    const std::string byAnother =
        "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"Grid\"=\"False\"\n\"Other\"=\"x\"\n";

    // The batch keeps the file it read first; its own writes show in its reads at once but
    // wait in the file for the commit.
    store.begin();
    EXPECT_EQ(store.query(kCurrentUser, kMain, "Grid"), text("True"));
    writeFile(path, byAnother);
    EXPECT_EQ(store.query(kCurrentUser, kMain, "Grid"), text("True")) << "the file was read again";
    store.set(kCurrentUser, kMain, "OnTop", text("True"));
    store.set(kCurrentUser, kMain, "ontop", text("False"));
    store.set(kCurrentUser, kSkins, "CurrentSkinFile", text("A.ini"));
    EXPECT_EQ(store.query(kCurrentUser, kMain, "OnTop"), text("False"));
    EXPECT_EQ(contents(path), byAnother);
    store.commit();

    // The commit changed the file as it found it then, with the other instance's values.
    EXPECT_EQ(contents(path),
              "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n\"Grid\"=\"False\"\n\"Other\"=\"x\"\n"
              "\"OnTop\"=\"False\"\n\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix\\Skins]\n"
              "\"CurrentSkinFile\"=\"A.ini\"\n");
    EXPECT_EQ(permissions(path), 0600u);

    // The next batch reads anew; one rolled back writes nothing.
    writeFile(path, byAnother);
    {
        platform::SettingsBatch batch(store);
        EXPECT_EQ(store.query(kCurrentUser, kMain, "Other"), text("x"));
        store.set(kCurrentUser, kMain, "Other", text("y"));
    }
    EXPECT_EQ(contents(path), byAnother);
    EXPECT_EQ(filesIn(folder), 1u);
}

TEST_F(SettingsFileOnDisk, ADamagedFileThatCannotBeMovedAsideIsToldOfOnce) {
    // A name so long that the name of the moved file is too long to make (permissions would
    // not stop root).
    const std::string stuck = folder + "/" + std::string(253, 's');
    fs::create_directories(folder);
    writeFile(stuck, kDamaged);
    SettingsFile stuckStore(stuck);
    ::testing::internal::CaptureStderr();
    for (int session = 0; session < 2; ++session) {
        for (int v = 0; v < 9; ++v) EXPECT_EQ(stuckStore.query(kCurrentUser, kMain, "OnTop"), std::nullopt);
        for (int v = 0; v < 9; ++v) stuckStore.set(kCurrentUser, kMain, "OnTop", text("True"));
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Lentix: the settings file " + stuck +
                  " is damaged at line 3 (a string without its closing quote) and could not be moved aside (File name "
                  "too long); it is left as it is and the settings will not be saved.\n");
    EXPECT_EQ(contents(stuck), kDamaged);
    EXPECT_EQ(stuckStore.takeSetAside(), std::nullopt) << "a file left where it is was not set aside";
}

TEST_F(SettingsFileOnDisk, ATemporaryFileOfAKilledWriterIsCleanedAway) {
    writeFile(folder + "/settings.reg.new-Ab12Cd", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Orvek So");
    store.set(kCurrentUser, kMain, "Grid", text("True"));
    EXPECT_EQ(store.query(kCurrentUser, kMain, "Grid"), text("True"));
    EXPECT_FALSE(fs::exists(folder + "/settings.reg.new-Ab12Cd"));
}

TEST_F(SettingsFileOnDisk, WritersOfSeveralInstancesKeepEachOthersValues) {
    constexpr int kWriters = 4, kValues = 25;
    store.set(kCurrentUser, kMain, "Start", text("x"));  // the folders exist before the race
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SettingsFile own(path);
            for (int v = 0; v < kValues; ++v) {
                const std::string name = "W" + std::to_string(w) + "V" + std::to_string(v);
                own.set(kCurrentUser, kMain, name, text(std::to_string(v)));
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int w = 0; w < kWriters; ++w)
        for (int v = 0; v < kValues; ++v)
            EXPECT_EQ(store.query(kCurrentUser, kMain, "W" + std::to_string(w) + "V" + std::to_string(v)),
                      text(std::to_string(v)));
}

namespace {

// Sets or clears an environment variable for the test, and puts it back after.
struct Variable {
    const char* name;
    std::optional<std::string> saved;
    explicit Variable(const char* n) : name(n) {
        if (const char* v = std::getenv(n)) saved = v;
    }
    ~Variable() { saved ? ::setenv(name, saved->c_str(), 1) : ::unsetenv(name); }
    void set(const char* v) const { v ? ::setenv(name, v, 1) : ::unsetenv(name); }
};

}  // namespace

TEST(SettingsFilePath, FollowsTheXdgRules) {
    const Variable xdg("XDG_CONFIG_HOME"), home("HOME");
    const std::string account = ::getpwuid(::getuid())->pw_dir;

    struct Case { const char* why; const char* xdg; const char* home; std::string expected; };
    const Case kCases[] = {
        {"an absolute XDG_CONFIG_HOME", "/x/conf", "/home/u", "/x/conf/lentix/settings.reg"},
        {"no XDG_CONFIG_HOME: ~/.config", nullptr, "/home/u", "/home/u/.config/lentix/settings.reg"},
        {"an empty XDG_CONFIG_HOME is ignored", "", "/home/u", "/home/u/.config/lentix/settings.reg"},
        {"a relative XDG_CONFIG_HOME is ignored", "conf", "/home/u", "/home/u/.config/lentix/settings.reg"},
        {"no HOME: the account's home folder", nullptr, nullptr, account + "/.config/lentix/settings.reg"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        xdg.set(c.xdg);
        home.set(c.home);
        EXPECT_EQ(platform::defaultSettingsPath(), c.expected);
    }
}

TEST(PalettesFolder, FollowsTheXdgRules) {
    const Variable xdg("XDG_DATA_HOME"), home("HOME");
    const std::string account = ::getpwuid(::getuid())->pw_dir;

    struct Case { const char* why; const char* xdg; const char* home; std::string expected; };
    const Case kCases[] = {
        {"an absolute XDG_DATA_HOME", "/x/data", "/home/u", "/x/data/lentix/palettes"},
        {"no XDG_DATA_HOME: ~/.local/share", nullptr, "/home/u", "/home/u/.local/share/lentix/palettes"},
        {"an empty XDG_DATA_HOME is ignored", "", "/home/u", "/home/u/.local/share/lentix/palettes"},
        {"a relative XDG_DATA_HOME is ignored", "data", "/home/u", "/home/u/.local/share/lentix/palettes"},
        {"no HOME: the account's home folder", nullptr, nullptr, account + "/.local/share/lentix/palettes"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        xdg.set(c.xdg);
        home.set(c.home);
        EXPECT_EQ(platform::defaultPalettesFolder(), c.expected);
    }
}
