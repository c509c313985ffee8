#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

#include "backends/wayland/hyprland_pointer.h"
#include "support/test_files.h"

using forms::Point;
using wayland::HyprlandPointer;
using wayland::hyprlandSocket;
using wayland::parseCursorPos;

TEST(HyprlandPointer, TheAnswerIsTwoWholeNumbersAndNothingElse) {
    struct Case {
        const char* answer;
        std::optional<Point> point;
    };
    const Case kCases[] = {
        {"1234, 567", Point{1234, 567}},
        {"-1920, -40\n", Point{-1920, -40}},
        {"0,0", Point{0, 0}},
        {"12.5, 3", std::nullopt},
        {"12, ", std::nullopt},
        {"x, y", std::nullopt},
        {"99999999999, 1", std::nullopt},
        {"1000000, -1000000", Point{1000000, -1000000}},
        {"2147483647, 2147483647", std::nullopt},
        {"1000001, 0", std::nullopt},
        {"0, -1000001", std::nullopt},
        {"unknown request", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : kCases) EXPECT_EQ(parseCursorPos(c.answer), c.point) << c.answer;
}

TEST(HyprlandPointer, TheSocketIsFoundOnlyForAPlainSignatureAndOnlyWhereItExists) {
    const testing_support::TempFolder runtime;
    const std::string folder = runtime.path() + "/hypr/abc_123";
    ASSERT_EQ(::system(("mkdir -p '" + folder + "'").c_str()), 0);
    EXPECT_EQ(hyprlandSocket("abc_123", runtime.path().c_str()), std::nullopt) << "no socket yet";

    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = folder + "/.socket.sock";
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server, 4), 0);
    EXPECT_EQ(hyprlandSocket("abc_123", runtime.path().c_str()), path);
    for (const char* bad : {"", ".", "..", "../abc_123", "a/b", "abc 123"})
        EXPECT_EQ(hyprlandSocket(bad, runtime.path().c_str()), std::nullopt) << bad;
    EXPECT_EQ(hyprlandSocket(nullptr, runtime.path().c_str()), std::nullopt);

    // Only a folder of the user's own that no one else may write in holds the socket asked.
    ::chmod(folder.c_str(), 0777);
    EXPECT_EQ(hyprlandSocket("abc_123", runtime.path().c_str()), std::nullopt) << "a folder anyone may write in";
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(hyprlandSocket("abc_123", runtime.path().c_str()), path) << "a folder others may only read";
    if (::geteuid() == 0) {
        // Run as root, the test can make the folder and then the socket another user's.
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        EXPECT_EQ(hyprlandSocket("abc_123", runtime.path().c_str()), std::nullopt) << "another user's folder";
        ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        EXPECT_EQ(hyprlandSocket("abc_123", runtime.path().c_str()), std::nullopt) << "another user's socket";
        ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
    }
    const std::string link = runtime.path() + "/hypr/linked";
    ASSERT_EQ(::symlink(folder.c_str(), link.c_str()), 0);
    EXPECT_EQ(hyprlandSocket("linked", runtime.path().c_str()), std::nullopt) << "a folder that is a link";

    // The compositor answers one question per connection and closes it.
    std::thread compositor([server] {
        for (const char* answer : {"700, 500", "a lot of nonsense that is far longer than any position could ever be written"}) {
            const int client = ::accept(server, nullptr, nullptr);
            char asked[32] = {};
            const ssize_t n = ::recv(client, asked, sizeof asked - 1, 0);
            EXPECT_EQ(std::string(asked, n > 0 ? static_cast<size_t>(n) : 0), "cursorpos");
            ::send(client, answer, std::strlen(answer), MSG_NOSIGNAL);
            ::close(client);
        }
    });
    HyprlandPointer pointer(path);
    EXPECT_EQ(pointer.pointer(), (Point{700, 500}));
    EXPECT_EQ(pointer.pointer(), std::nullopt);
    compositor.join();
    ::close(server);
    EXPECT_EQ(pointer.pointer(), std::nullopt) << "a compositor that went away";
}
