// Implements: [x] form timers on window timers
#include "backends/win32/timer_pump.h"

namespace win32 {

namespace {
// A window timer's id is never 0.
UINT_PTR idOf(size_t index) { return index + 1; }
}  // namespace

TimerPump::TimerPump()
    : window_(HiddenWindow::Reach::Program, [this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
          if (message != WM_TIMER) return std::nullopt;
          tick(static_cast<size_t>(wParam) - 1);
          return 0;
      }) {}

TimerPump::~TimerPump() {
    for (size_t i = 0; i < running_.size(); ++i) KillTimer(window_.hwnd(), idOf(i));
}

void TimerPump::add(forms::Timer& timer) {
    if (timer.interval <= 0) return;
    running_.push_back({&timer, timer.interval});
    SetTimer(window_.hwnd(), idOf(running_.size() - 1), static_cast<UINT>(timer.interval), nullptr);
}

void TimerPump::tick(size_t index) {
    if (index >= running_.size()) return;
    // A handler may add timers; the entry is looked up again afterwards.
    running_[index].timer->tick();
    Running& r = running_[index];
    if (r.timer->interval > 0 && r.timer->interval != r.interval) {
        r.interval = r.timer->interval;
        // The same id: the window timer starts again at the new interval.
        SetTimer(window_.hwnd(), idOf(index), static_cast<UINT>(r.interval), nullptr);
    }
}

}  // namespace win32
