// A writer killed at any moment leaves a whole settings file, old or new, and the program's
// exit leaves all its values old or all new.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/lentix.h"
#include "app/modRegistry.h"
#include "backends/sim/sim_platform.h"
#include "platform/files.h"
#include "platform/settings_file.h"
#include "support/test_files.h"

namespace fs = std::filesystem;
using platform::kCurrentUser;

namespace {

const char* const kKey = "Software\\Orvek Software\\Lentix";

// A text of a few KB that differs from the other in every byte.
platform::StoredValue filled(char c) { return {platform::kRegSz, std::string(4000, c) + '\0'}; }

void sleepFor(std::chrono::nanoseconds d) {
    const timespec t{static_cast<time_t>(d.count() / 1000000000), static_cast<long>(d.count() % 1000000000)};
    ::nanosleep(&t, nullptr);
}

// Kills `work`, run in a child once it is ready, after a delay drawn from `delay`, and
// waits for it.
template <typename Work>
void killDuring(Work work, std::mt19937& random, std::uniform_int_distribution<long long>& delay) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::write(ready[1], "r", 1) != 1) ::_exit(1);
        work();
        ::_exit(0);
    }
    ::close(ready[1]);
    char r;
    const ssize_t got = ::read(ready[0], &r, 1);
    ::close(ready[0]);
    ASSERT_EQ(got, 1) << "the writer did not start";
    sleepFor(std::chrono::nanoseconds(delay(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before the kill";
}

size_t filesIn(const std::string& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// One run of the program that saves its settings in the file, with its own program folder.
struct ProgramRun {
    ProgramRun(const std::string& programFolder, platform::SettingsStore& store)
        : sim(programFolder),
          services{sim.desktop, sim.windows, sim.dialogs, sim.process, sim.pictures, sim.profiles, store, sim.fileSystem, sim.tray, sim.clipboard,
                   sim.hotkeys, sim.keyboardGrab, sim.pointerWarp, sim.notifications, sim.monitorProfiles,
                   sim.dataFiles, sim.details, sim.palettes},
          app(services, sim.files) {}
    sim::Platform sim;
    platform::Services services;
    Lentix app;
};

// The nine values the exit writes, as the file holds them.
std::vector<std::optional<std::string>> savedValues(Lentix& app) {
    const char* const kMain = "Software\\Orvek Software\\Lentix";
    const char* const kSkins = "Software\\Orvek Software\\Lentix\\Skins";
    const std::pair<const char*, const char*> kNine[] = {
        {kMain, "ProgramPath"},      {kMain, "LastCoordX"},       {kMain, "LastCoordY"},
        {kSkins, "CurrentSkinPath"}, {kSkins, "CurrentSkinFile"}, {kSkins, "DefaultSkinPath"},
        {kSkins, "DefaultSkinFile"}, {kMain, "OnTop"},            {kMain, "Grid"},
    };
    std::vector<std::optional<std::string>> values;
    for (const auto& [key, name] : kNine) values.push_back(RegReadString(app, kCurrentUser, key, name));
    return values;
}

}  // namespace

TEST(SettingsFileFault, AWriterKilledAnywhereLeavesTheOldOrTheNewFile) {
    testing_support::TempFolder temp;
    const std::string folder = temp.path() + "/lentix", path = folder + "/settings.reg";
    const platform::Files files("");
    platform::SettingsFile store(path);
    const auto a = filled('a'), b = filled('b');

    // The two files the writer alternates between, and how long one write takes here.
    store.set(kCurrentUser, kKey, "Other", {4, std::string("\x2a\0\0\0", 4)});
    store.set(kCurrentUser, kKey, "Big", b);
    const std::string withB = *files.read(path, 1 << 20);
    const auto start = std::chrono::steady_clock::now();
    constexpr int kTimed = 10;
    for (int i = 0; i < kTimed; ++i) store.set(kCurrentUser, kKey, "Big", i % 2 ? a : b);
    const auto oneWrite = (std::chrono::steady_clock::now() - start) / kTimed;
    const std::string withA = *files.read(path, 1 << 20);
    ASSERT_NE(withA, withB);

    // Kills land anywhere from before the first write to the middle of the third, counted
    // from when the writer says it is ready, so that the time fork takes does not matter.
    std::mt19937 random(20011);
    const long long longest = std::chrono::duration_cast<std::chrono::nanoseconds>(oneWrite).count() * 5 / 2;
    std::uniform_int_distribution<long long> delay(0, longest);
    int sawA = 0, sawB = 0, midWrite = 0;
    constexpr int kKills = 300;
    for (int n = 0; n < kKills; ++n) {
        killDuring(
            [&] {
                platform::SettingsFile writer(path);
                for (int i = 0; i < 100000; ++i) writer.set(kCurrentUser, kKey, "Big", i % 2 ? a : b);
            },
            random, delay);
        if (HasFatalFailure()) return;

        const auto now = files.read(path, 1 << 20);
        ASSERT_TRUE(now == withA || now == withB)
            << "after kill " << n << " the file holds:\n" << now.value_or("(nothing)");
        (now == withA ? sawA : sawB)++;
        // A temporary file beside it: this kill came in the middle of a write.
        if (filesIn(folder) > 1) ++midWrite;
    }
    // The kills came before, between and within writes.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
    EXPECT_GT(midWrite, 0);

    // What the killed writers left behind goes with the next write.
    store.set(kCurrentUser, kKey, "Big", a);
    EXPECT_EQ(files.read(path, 1 << 20), withA);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"settings.reg"});
}

TEST(SettingsFileFault, AnExitKilledAnywhereLeavesAllItsValuesOldOrAllNew) {
    testing_support::TempFolder temp;
    const std::string folder = temp.path() + "/lentix", path = folder + "/settings.reg";
    platform::SettingsFile store(path);
    // Two runs that differ in every value the exit writes: the program folder, the place,
    // both skins and both toggles.
    ProgramRun before(temp.path() + "/old", store), after(temp.path() + "/new", store);
    const auto setUp = [](Lentix& app, float left, float top, const std::string& skins, forms::Boolean onTop) {
        app.frmMain.setLeft(left);
        app.frmMain.setTop(top);
        app.defs.CurrentSkinPath = skins + "/Current";
        app.defs.CurrentSkinFile = skins + "Current.ini";
        app.defs.DefaultSkinPath = skins + "/Default";
        app.defs.DefaultSkinFile = skins + "Default.ini";
        app.defs.OnTopFlag = onTop;
        app.defs.GridFlag = onTop == forms::vbTrue ? forms::vbFalse : forms::vbTrue;
    };
    setUp(before.app, 1500, 3000, "/skins/old", forms::vbTrue);
    setUp(after.app, -45, 750, "/skins/new", forms::vbFalse);

    // A value of someone else that every exit keeps.
    store.set(kCurrentUser, "Software\\Someone Else", "Keep", {platform::kRegSz, std::string("this") + '\0'});
    const auto start = std::chrono::steady_clock::now();
    constexpr int kTimed = 10;
    for (int i = 0; i < kTimed; ++i) SaveSettings(i % 2 ? after.app : before.app);
    const auto oneExit = (std::chrono::steady_clock::now() - start) / kTimed;
    SaveSettings(before.app);
    const auto oldValues = savedValues(before.app);
    SaveSettings(after.app);
    const auto newValues = savedValues(after.app);
    for (size_t v = 0; v < oldValues.size(); ++v) ASSERT_NE(oldValues[v], newValues[v]) << "value " << v;

    // Kills land anywhere from before the first exit to the middle of the third.
    std::mt19937 random(20012);
    const long long longest = std::chrono::duration_cast<std::chrono::nanoseconds>(oneExit).count() * 5 / 2;
    std::uniform_int_distribution<long long> delay(0, longest);
    int sawOld = 0, sawNew = 0, midWrite = 0;
    constexpr int kKills = 300;
    for (int n = 0; n < kKills; ++n) {
        killDuring(
            [&] {
                for (int i = 0; i < 100000; ++i) SaveSettings(i % 2 ? before.app : after.app);
            },
            random, delay);
        if (HasFatalFailure()) return;
        const auto now = savedValues(before.app);
        ASSERT_TRUE(now == oldValues || now == newValues) << "after kill " << n << " the file holds:\n"
                                                          << *platform::Files("").read(path, 1 << 20);
        (now == oldValues ? sawOld : sawNew)++;
        if (filesIn(folder) > 1) ++midWrite;
        EXPECT_EQ(store.query(kCurrentUser, "Software\\Someone Else", "Keep"),
                  (platform::StoredValue{platform::kRegSz, std::string("this") + '\0'}));
    }
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
    EXPECT_GT(midWrite, 0);
}
