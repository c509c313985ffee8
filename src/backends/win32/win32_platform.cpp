// Implements: [x] the forms' timers
#include "backends/win32/win32_platform.h"

namespace win32 {

void Win32Platform::runTimers(forms::Form& form) {
    for (forms::Timer* t : form.timers()) timers_.add(*t);
}

}  // namespace win32
