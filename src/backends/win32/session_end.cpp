// Implements: [x] session end  [x] close request
#include "backends/win32/session_end.h"

namespace win32 {

SessionEnd::SessionEnd(std::function<void()> onEnd)
    : onEnd_(std::move(onEnd)),
      // Top-level, though never shown: message-only windows hear none of the desktop's
      // broadcasts.
      window_(HiddenWindow::Reach::Desktop, [this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
          switch (message) {
              case WM_QUERYENDSESSION:
                  // Nothing to ask the user: the settings are saved when the end comes.
                  return TRUE;
              case WM_ENDSESSION:
                  if (wParam) onEnd_();
                  return 0;
              case WM_CLOSE:
                  onEnd_();
                  return 0;
              default:
                  return std::nullopt;
          }
      }) {}

}  // namespace win32
