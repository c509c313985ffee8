#include "backends/qt/instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>

#include <QTimer>

#include "backends/qt/x_display.h"
#include "platform/settings_file.h"

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for a busy instance to come round to its event loop; a hung one is told so.
constexpr auto kAnswerWait = std::chrono::seconds(5);
// The lines are words; anything longer is no later start of this program.
constexpr size_t kMaxLine = 256;
// A later start sends its line as it connects; a client that keeps quiet longer is no start
// of this program, and is closed.
constexpr auto kLineWait = std::chrono::seconds(1);
// At most these clients at once, so that idle ones cannot use up the descriptors the
// program needs; the others wait to be taken, as a start waits a few seconds for its answer.
constexpr size_t kMaxClients = 16;
// Out of descriptors, the listening socket stays ready: it is left alone this long, instead
// of waking the event loop again at once.
constexpr auto kOutOfDescriptorsPause = std::chrono::milliseconds(250);

// ":0" and ":0.0" are one display; anything but letters, digits, '.' and '-' becomes '_'.
std::string displayFileName(std::string display) {
    const size_t colon = display.rfind(':');
    if (colon != std::string::npos) {
        const size_t screen = display.find('.', colon);
        if (screen != std::string::npos) display.resize(screen);
    }
    for (char& c : display)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
    return display;
}

// A folder that is this user's and closed to others, as the runtime folder must be; no link.
bool ownPrivateFolder(const std::string& folder) {
    struct stat status;
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
           (status.st_mode & 07777) == 0700;
}

// A folder of this user's alone in the temporary folder, for a session without a runtime
// folder of its own: lentix-UID, made with mode 0700. Anyone may make that name first in
// /tmp, so one that is not a folder owned by this user and closed to others is refused.
std::optional<std::string> privateTempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder =
        std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/lentix-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    if (!ownPrivateFolder(folder)) {
        std::fprintf(stderr,
                     "lentix: %s is not a folder of this user's alone (another user's files may be in the way); "
                     "the lock goes in the settings folder\n",
                     folder.c_str());
        return std::nullopt;
    }
    return folder;
}

// The user's runtime folder, which the session empties at logout, when it is the user's
// alone; else a private folder in the temporary folder; else the settings folder.
std::string lockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        if (ownPrivateFolder(runtime)) return runtime;
        std::fprintf(stderr, "lentix: the runtime folder %s is not this user's alone (mode 0700); it is not used\n",
                     runtime);
    }
    if (auto folder = privateTempFolder()) return *folder;
    const std::string settings = platform::defaultSettingsPath();
    const std::string folder = settings.substr(0, settings.rfind('/'));
    ::mkdir(folder.substr(0, folder.rfind('/')).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
    return folder;
}

// What a file that is not the program's is, for the sentence that tells it.
const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISREG(mode)) return "a file";
    return "a device";
}

// Why the file at a name of the program's is in the way, or nothing when it is what the
// program makes there (a plain file, or a socket, of this user's). A link is never followed:
// it could lead anywhere, to another user's socket or a file of the user's own.
std::optional<std::string> inTheWay(const struct stat& status, mode_t expected) {
    if ((status.st_mode & S_IFMT) != expected) return std::string("is ") + kindOf(status.st_mode);
    if (status.st_uid != ::getuid()) return std::string("is another user's");
    return std::nullopt;
}

void tellInTheWay(const std::string& path, const std::string& why) {
    std::fprintf(stderr,
                 "lentix: %s %s, not Lentix's own: it is left as it is, and a second start will not find this one "
                 "until it is removed\n",
                 path.c_str(), why.c_str());
}

// Whether the path still names the file open on fd: the run before removes its lock file as
// it ends, and a lock taken on the removed file keeps nobody out.
bool stillNamed(int fd, const std::string& path) {
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

bool socketAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// A connection to the socket, tried until the deadline: the running instance takes the lock
// a moment before it listens. -1 when none was made; then `why` tells what is in the way of
// it, if something is.
int connectBy(const sockaddr_un& address, Clock::time_point deadline, std::optional<std::string>& why) {
    for (;;) {
        // connect() follows a link: whatever lies at the name is looked at first.
        struct stat status;
        if (::lstat(address.sun_path, &status) == 0 && (why = inTheWay(status, S_IFSOCK))) return -1;
        // Non-blocking: a full queue of a hung listener answers at once instead of blocking.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return -1;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
        ::close(fd);
        if (millisecondsLeft(deadline) == 0) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Whether the program at the other end of the connection runs as this user.
bool ownPeer(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// The first line the peer sends before the deadline, without its newline; empty when none.
std::string answerBy(int fd, Clock::time_point deadline) {
    std::string received;
    while (received.size() <= kMaxLine) {
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, millisecondsLeft(deadline));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return "";
        char buffer[kMaxLine];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return "";
        received.append(buffer, static_cast<size_t>(n));
        const size_t end = received.find('\n');
        if (end != std::string::npos) return received.substr(0, end);
    }
    return "";
}

}  // namespace

struct InstanceChannel::Client {
    int fd;
    std::string received;
    QSocketNotifier* notifier;  // deleted later: it may be the one whose signal is running
    QTimer* deadline;           // the same
};

InstanceChannel::InstanceChannel(int argc, char* argv[]) {
    const std::string base = lockFolder() + "/lentix-" + displayFileName(xDisplayName(argc, argv));
    const std::string lockPath = base + ".lock";
    int error = 0;
    for (;;) {
        // O_NOFOLLOW: a link at the name is refused, not followed. O_NONBLOCK: a FIFO opens at
        // once, to be refused below.
        lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (lockFd_ < 0) {
            error = errno;
            struct stat status;
            if (::lstat(lockPath.c_str(), &status) == 0)
                if (const auto why = inTheWay(status, S_IFREG)) {
                    tellInTheWay(lockPath, *why);
                    return;
                }
            break;
        }
        struct stat opened;
        std::optional<std::string> why = std::string("cannot be looked at");
        if (::fstat(lockFd_, &opened) == 0) why = inTheWay(opened, S_IFREG);
        if (why) {
            ::close(lockFd_);
            lockFd_ = -1;
            tellInTheWay(lockPath, *why);
            return;
        }
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
            if (stillNamed(lockFd_, lockPath)) break;
        } else if (errno == EWOULDBLOCK) {
            path_ = base;
            return;
        } else if (errno != EINTR) {
            error = errno;
            ::close(lockFd_);
            lockFd_ = -1;
            break;
        }
        ::close(lockFd_);
    }
    if (lockFd_ < 0) {
        // The program runs all the same; only a later start cannot find it.
        std::fprintf(stderr, "lentix: cannot lock %s (%s); a second start will not find this one\n", lockPath.c_str(),
                     std::strerror(error));
        return;
    }
    path_ = base;
    lock_ = true;

    // Whatever socket lies there, the lock shows that no live run listens on it.
    const std::string socketPath = path_ + ".socket";
    ::unlink(socketPath.c_str());
    sockaddr_un address;
    serverFd_ = socketAddress(socketPath, address) ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0) : -1;
    const mode_t mask = ::umask(077);
    const bool listening = serverFd_ >= 0 &&
                           ::bind(serverFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                           ::listen(serverFd_, 8) == 0;
    ::umask(mask);
    if (!listening) {
        std::fprintf(stderr, "lentix: cannot listen on %s (%s); a second start will not reach this one\n",
                     socketPath.c_str(), std::strerror(errno));
        if (serverFd_ >= 0) ::close(serverFd_);
        serverFd_ = -1;
    }
}

InstanceChannel::~InstanceChannel() {
    removeFiles();
    while (!clients_.empty()) drop(*clients_.back());
    if (serverFd_ >= 0) {
        serverNotifier_.reset();
        ::close(serverFd_);
    }
    if (lockFd_ >= 0) ::close(lockFd_);
}

void InstanceChannel::removeFiles() {
    if (!lock_ || removed_) return;
    // Both while the lock is held: a later start that opened the lock file meanwhile sees it
    // gone once it has the lock, and makes its own.
    if (serverFd_ >= 0) ::unlink((path_ + ".socket").c_str());
    ::unlink((path_ + ".lock").c_str());
    removed_ = true;
}

int InstanceChannel::ask(const std::string& line) const {
    const Clock::time_point deadline = Clock::now() + kAnswerWait;
    sockaddr_un address;
    std::string answer;
    if (socketAddress(path_ + ".socket", address)) {
        std::optional<std::string> why;
        const int fd = connectBy(address, deadline, why);
        if (why) {
            std::fprintf(stderr, "lentix: %s.socket %s, not the socket of this display's Lentix: nothing is sent there\n",
                         path_.c_str(), why->c_str());
            return 1;
        }
        if (fd >= 0 && !ownPeer(fd)) {
            ::close(fd);
            std::fprintf(stderr,
                         "lentix: %s.socket is another user's: their files are in the way of this display's Lentix\n",
                         path_.c_str());
            return 1;
        }
        const std::string message = line + "\n";
        // MSG_NOSIGNAL: a peer gone meanwhile must not end this start with SIGPIPE.
        if (fd >= 0 && ::send(fd, message.data(), message.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(message.size()))
            answer = answerBy(fd, deadline);
        if (fd >= 0) ::close(fd);
    }
    if (answer == "ok") return 0;
    if (answer.empty())
        std::fprintf(stderr,
                     "lentix: another Lentix runs on this display (it holds %s.lock) but does not answer; "
                     "end it, or wait for it and start again\n",
                     path_.c_str());
    else
        std::fprintf(stderr, "lentix: the Lentix running on this display did not take '%s'\n", line.c_str());
    return 1;
}

void InstanceChannel::listen(Knows knows, Act act) {
    if (serverFd_ < 0) return;
    knows_ = std::move(knows);
    act_ = std::move(act);
    serverNotifier_ = std::make_unique<QSocketNotifier>(serverFd_, QSocketNotifier::Read);
    QObject::connect(serverNotifier_.get(), &QSocketNotifier::activated, [this] { accept(); });
}

void InstanceChannel::accept() {
    for (;;) {
        const int fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0 && errno == EINTR) continue;
        if (fd < 0 && (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)) {
            serverNotifier_->setEnabled(false);
            QTimer::singleShot(kOutOfDescriptorsPause, serverNotifier_.get(), [this] {
                serverNotifier_->setEnabled(clients_.size() < kMaxClients);
            });
            return;
        }
        if (fd < 0) return;
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        auto* deadline = new QTimer;
        deadline->setSingleShot(true);
        clients_.push_back(std::make_unique<Client>(Client{fd, {}, notifier, deadline}));
        Client* client = clients_.back().get();
        QObject::connect(notifier, &QSocketNotifier::activated, [this, client] { read(*client); });
        QObject::connect(deadline, &QTimer::timeout, [this, client] { drop(*client); });
        deadline->start(kLineWait);
        if (clients_.size() >= kMaxClients) {
            serverNotifier_->setEnabled(false);
            return;
        }
    }
}

void InstanceChannel::read(Client& client) {
    for (;;) {
        char buffer[kMaxLine];
        const ssize_t n = ::recv(client.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return;
        // Gone before a whole line, or no line of a later start.
        if (n <= 0 || client.received.size() + static_cast<size_t>(n) > kMaxLine) {
            drop(client);
            return;
        }
        client.received.append(buffer, static_cast<size_t>(n));
        const size_t end = client.received.find('\n');
        if (end == std::string::npos) continue;
        const std::string line = client.received.substr(0, end);
        const bool known = knows_(line);
        const std::string_view answer = known ? "ok\n" : "unknown\n";
        ::send(client.fd, answer.data(), answer.size(), MSG_NOSIGNAL);
        drop(client);
        if (known && requests_.add(line)) {
            requests_.posted();
            QTimer::singleShot(0, serverNotifier_.get(), [this] { requests_.run(act_); });
        }
        return;
    }
}

void InstanceChannel::drop(const Client& client) {
    client.notifier->setEnabled(false);
    client.notifier->deleteLater();
    client.deadline->stop();
    client.deadline->deleteLater();
    ::close(client.fd);
    std::erase_if(clients_, [&client](const std::unique_ptr<Client>& c) { return c.get() == &client; });
    if (serverNotifier_ && clients_.size() < kMaxClients) serverNotifier_->setEnabled(true);
}

}  // namespace desktop
