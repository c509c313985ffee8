// Runs the forms' timers on Qt timers of the GUI thread, so that they tick in every event
// loop, the nested loops of modal message boxes included.
//
// Implements: [x] interval and enabled flag  [x] interval changes seen after each tick
//             [ ] a timer whose interval is 0 at start never runs, even if given one later
#pragma once

#include <QTimer>

#include <memory>
#include <vector>

#include "forms/timer.h"

namespace desktop {

class TimerPump {
public:
    void add(forms::Timer& timer);

private:
    std::vector<std::unique_ptr<QTimer>> timers_;
};

}  // namespace desktop
