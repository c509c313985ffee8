// Implements: [x] form timers on Qt timers
#include "backends/qt/timer_pump.h"

namespace desktop {

void TimerPump::add(forms::Timer& timer) {
    if (timer.interval <= 0) return;
    auto q = std::make_unique<QTimer>();
    QTimer* raw = q.get();
    QObject::connect(raw, &QTimer::timeout, raw, [&timer, raw] {
        timer.tick();
        if (timer.interval > 0 && timer.interval != raw->interval()) raw->setInterval(timer.interval);
    });
    raw->start(timer.interval);
    timers_.push_back(std::move(q));
}

}  // namespace desktop
