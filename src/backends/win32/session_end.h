// The desktop's ways of ending the program: the session closing (log off, shut down) and a
// polite request to close the program's windows (taskkill without /f) run a handler from
// the message loop, so that the program ends through its own exit.
//
// Implements: [x] WM_QUERYENDSESSION and WM_ENDSESSION  [x] WM_CLOSE to the program
//             [ ] console control events (the program has no console)
#pragma once

#include <functional>

#include "backends/win32/hidden_window.h"

namespace win32 {

class SessionEnd {
public:
    explicit SessionEnd(std::function<void()> onEnd);

private:
    std::function<void()> onEnd_;
    HiddenWindow window_;
};

}  // namespace win32
