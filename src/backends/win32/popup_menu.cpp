#include "backends/win32/popup_menu.h"

namespace win32 {

std::optional<size_t> trackPopupMenu(HWND, const forms::Menu&) { return std::nullopt; }

}  // namespace win32
