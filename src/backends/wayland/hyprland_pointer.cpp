#include "backends/wayland/hyprland_pointer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>

namespace wayland {

namespace {

// Long enough for a compositor drawing a frame, short against the 50 ms tick.
constexpr int kWaitMs = 20;
// "-2147483648, -2147483648" and a little more; a longer answer is no position.
constexpr size_t kMaxAnswer = 64;

bool plainName(std::string_view s) {
    if (s.empty() || s == "." || s == "..") return false;
    for (const char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

// Another user's folder (or one anyone may write in, as /tmp/hypr can be) could hold a
// socket that tells any pointer place: only the user's own folder and socket are asked.
bool ownedByUser(const struct stat& st) { return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0; }

bool isUsersSocket(const std::string& path) {
    struct stat folder{}, socket{};
    const std::string parent = path.substr(0, path.rfind('/'));
    return ::lstat(parent.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) && ownedByUser(folder) &&
           ::lstat(path.c_str(), &socket) == 0 && S_ISSOCK(socket.st_mode) && socket.st_uid == ::geteuid();
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left.count()));
        if (n > 0) return (p.revents & (events | POLLHUP)) != 0;
        if (n == 0 || errno != EINTR) return false;
    }
}

std::optional<int32_t> number(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.remove_suffix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> hyprlandSocket(const char* signature, const char* runtimeDir) {
    if (!signature || !plainName(signature)) return std::nullopt;
    std::string candidates[2];
    if (runtimeDir && runtimeDir[0] == '/') candidates[0] = std::string(runtimeDir) + "/hypr/" + signature + "/.socket.sock";
    candidates[1] = std::string("/tmp/hypr/") + signature + "/.socket.sock";
    for (const std::string& path : candidates)
        if (!path.empty() && path.size() < sizeof(sockaddr_un{}.sun_path) && isUsersSocket(path)) return path;
    return std::nullopt;
}

std::optional<forms::Point> parseCursorPos(const std::string& answer) {
    const size_t comma = answer.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto x = number(std::string_view(answer).substr(0, comma));
    const auto y = number(std::string_view(answer).substr(comma + 1));
    if (!x || !y || !forms::withinReach({*x, *y})) return std::nullopt;
    return forms::Point{*x, *y};
}

std::optional<forms::Point> HyprlandPointer::pointer() {
    const Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0) return std::nullopt;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS && errno != EAGAIN)
        return std::nullopt;
    if (!waitFor(fd.get(), POLLOUT, deadline)) return std::nullopt;
    static constexpr char kAsk[] = "cursorpos";
    if (::send(fd.get(), kAsk, sizeof kAsk - 1, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof kAsk - 1)) return std::nullopt;

    std::string answer;
    char chunk[kMaxAnswer];
    while (answer.size() <= kMaxAnswer) {
        if (!waitFor(fd.get(), POLLIN, deadline)) return std::nullopt;
        const ssize_t n = ::recv(fd.get(), chunk, sizeof chunk, 0);
        if (n == 0) return parseCursorPos(answer);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return std::nullopt;
        }
        answer.append(chunk, static_cast<size_t>(n));
    }
    return std::nullopt;
}

}  // namespace wayland
