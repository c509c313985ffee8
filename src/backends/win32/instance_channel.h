// One running program for each user session. The first start makes the session's named
// mutex, which the system lets go when the process ends, however it ends, and a hidden
// window that takes lines from later starts as WM_COPYDATA; a later start sends it one line,
// waits a few seconds for its answer and ends.
//
// Implements: [x] the mutex Local\Lentix  [x] WM_COPYDATA to the running instance's window
//             [x] a bounded wait for an instance that does not answer
//             [x] the running instance ended on request, and a bounded wait for its process
//             [x] each line answered before it is done, and a burst of one line done once
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "backends/win32/hidden_window.h"
#include "platform/request_queue.h"

namespace win32 {

class InstanceChannel {
public:
    // Whether the running instance knows a line that a later start sent; its answer.
    using Knows = std::function<bool(const std::string& line)>;
    // Does what a known line asks, after the answer went back.
    using Act = std::function<void(const std::string& line)>;

    InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;
    ~InstanceChannel();

    // Another run of the program holds the session's mutex.
    bool anotherRuns() const { return anotherRuns_; }
    // Sends the running instance one line and waits a few seconds for its answer. The exit
    // status of this start: 0 when it did what the line asks; else 1, told in a message box.
    int ask(const std::string& line) const;
    // Sends the running instance the line that ends it, which saves its settings, and waits
    // up to ten seconds for its process to be gone. True when no instance runs any more.
    bool endRunning(const std::string& line) const;
    // From now on, each line a later start sends is answered by `knows` and then done by
    // `act`, from the message loop, once for a burst of the same line.
    void listen(Knows knows, Act act);

private:
    // The running instance's window, waited for a few seconds; null when none came.
    HWND findRunning() const;

    HANDLE mutex_ = nullptr;
    bool anotherRuns_ = false;
    Knows knows_;
    Act act_;
    platform::RequestQueue requests_;
    std::optional<HiddenWindow> window_;
};

}  // namespace win32
