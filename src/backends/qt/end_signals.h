// The desktop's ways of ending the program: SIGTERM, SIGINT and SIGHUP (the X session
// closing) run a handler on the GUI thread, so that the program ends through its own exit.
//
// Implements: [x] SIGTERM, SIGINT, SIGHUP through a self-pipe  [x] inherited ignores kept
//             [ ] session manager requests
#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <vector>

namespace desktop {

class EndSignals {
public:
    // One instance at a time; `onEnd` runs from the event loop, never inside the signal.
    explicit EndSignals(std::function<void()> onEnd);
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;
    ~EndSignals();

private:
    std::function<void()> onEnd_;
    int pipe_[2] = {-1, -1};
    std::vector<int> handled_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace desktop
