// The record the Windows shell takes to add and remove a notification-area icon
// (Shell_NotifyIconA): its first, 88-byte ANSI layout as a 32-bit program lays it out,
// built as bytes so that its contents can be checked on any platform.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace win32 {

inline constexpr size_t kTrayIconDataSize = 88;
using TrayIconData = std::array<uint8_t, kTrayIconDataSize>;

// The flags the program sets: a callback message, an icon and a tip.
inline constexpr uint32_t NIF_MESSAGE = 1, NIF_ICON = 2, NIF_TIP = 4;
// The notifications come as this message, the mouse message that happened as its argument.
inline constexpr uint32_t kTrayCallbackMessage = 0x200;

// The record for the icon with id 0 that notifies `window`, showing `icon` and the tip. The
// tip field holds the text, a NUL, then spaces to its end; a longer text is cut to fit.
TrayIconData MakeTrayIconData(uint32_t window, uint32_t icon, std::string_view tip);

}  // namespace win32
