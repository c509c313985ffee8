// The requests of later starts and the desktop's calls, answered at once and done afterwards
// from the event loop: an answer never waits on what a request does, which may open a box
// with an event loop of its own. A burst of one request is done once; one that comes while
// it is being done is the same request, already being done.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace platform {

template <typename Request>
class BurstQueue {
public:
    using Act = std::function<void(const Request& request)>;

    // Keeps the request unless it is waiting or being done already. True when the caller
    // must post a call of run() to the event loop: none is posted or running yet.
    bool add(const Request& request) {
        if (request == current_ || std::find(waiting_.begin(), waiting_.end(), request) != waiting_.end()) return false;
        waiting_.push_back(request);
        return !posted_ && !running_;
    }
    void posted() { posted_ = true; }

    // Does the waiting requests in turn, those that come meanwhile among them.
    void run(const Act& act) {
        posted_ = false;
        if (running_) return;
        running_ = true;
        while (!waiting_.empty()) {
            current_ = waiting_.front();
            waiting_.pop_front();
            act(*current_);
        }
        current_.reset();
        running_ = false;
    }

private:
    std::deque<Request> waiting_;
    std::optional<Request> current_;
    bool posted_ = false;
    bool running_ = false;
};

// A later start's line.
using RequestQueue = BurstQueue<std::string>;

}  // namespace platform
