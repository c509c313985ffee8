// A writer killed at any moment leaves a whole settings file, old or new.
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
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            platform::SettingsFile writer(path);
            if (::write(ready[1], "r", 1) != 1) ::_exit(1);
            for (int i = 0; i < 100000; ++i) writer.set(kCurrentUser, kKey, "Big", i % 2 ? a : b);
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
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto now = files.read(path, 1 << 20);
        ASSERT_TRUE(now == withA || now == withB)
            << "after kill " << n << " the file holds:\n" << now.value_or("(nothing)");
        (now == withA ? sawA : sawB)++;
        // A temporary file beside it: this kill came in the middle of a write.
        if (std::distance(fs::directory_iterator(folder), fs::directory_iterator()) > 1) ++midWrite;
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
