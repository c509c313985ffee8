// Implements: [x] self-pipe  [x] handler on the GUI thread
#include "backends/qt/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace desktop {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe, for the signal handler, which can reach nothing else.
volatile sig_atomic_t endPipe = -1;

void onSignal(int) {
    // Only async-signal-safe calls here; a full pipe already holds a wake-up.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(endPipe, &byte, 1);
    errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
    assert(endPipe == -1 && "only one EndSignals at a time");
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("lentix: cannot watch for the end of the session");
        return;
    }
    endPipe = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        char bytes[16];
        while (read(pipe_[0], bytes, sizeof bytes) > 0) {
        }
        onEnd_();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : kSignals) {
        // A signal ignored by whoever started the program (nohup, a shell's background job)
        // stays ignored: that was asked for.
        struct sigaction before {};
        if (sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(s, &action, nullptr);
        handled_.push_back(s);
    }
}

EndSignals::~EndSignals() {
    if (pipe_[0] == -1) return;
    for (const int s : handled_) std::signal(s, SIG_DFL);
    notifier_.reset();
    endPipe = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

}  // namespace desktop
