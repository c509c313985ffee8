// Runs the forms' timers on the window timers of the GUI thread, so that they tick in every
// message loop: the program's own, the message boxes', the menus' and the window moves'.
//
// Implements: [x] interval and enabled flag  [x] interval changes seen after each tick
//             [ ] a timer whose interval is 0 at start never runs, even if given one later
#pragma once

#include <windows.h>

#include <vector>

#include "backends/win32/hidden_window.h"
#include "forms/timer.h"

namespace win32 {

class TimerPump {
public:
    TimerPump();
    TimerPump(const TimerPump&) = delete;
    TimerPump& operator=(const TimerPump&) = delete;
    ~TimerPump();

    // The timer must outlive the pump.
    void add(forms::Timer& timer);

private:
    void tick(size_t index);

    struct Running {
        forms::Timer* timer;
        int32_t interval;  // the interval the window timer runs at
    };
    std::vector<Running> running_;
    HiddenWindow window_;
};

}  // namespace win32
