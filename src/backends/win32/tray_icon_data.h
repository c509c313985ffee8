// The record the Windows shell takes to add and remove a notification-area icon
// (Shell_NotifyIconW) in its first layout, built as bytes so that its contents can be
// checked on any platform. The shell reads it as the calling program lays it out: a 32-bit
// program's record is 152 bytes, a 64-bit program's 168, whose handles take 8 bytes each at
// offsets that are multiples of 8. The tip is UTF-16.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace win32 {

// Where the record's fields lie for a program whose handles take `handleSize` bytes.
struct TrayIconLayout {
    size_t handleSize;
    size_t window, id, flags, callbackMessage, icon, tip, size;
};

// The tip's field, in UTF-16 code units.
inline constexpr size_t kTrayTipSize = 64;

constexpr TrayIconLayout trayIconLayout(size_t handleSize) {
    // Each handle sits at the next multiple of its size, after the 4-byte fields before it.
    const auto aligned = [handleSize](size_t offset) { return (offset + handleSize - 1) / handleSize * handleSize; };
    TrayIconLayout l{};
    l.handleSize = handleSize;
    l.window = aligned(4);
    l.id = l.window + handleSize;
    l.flags = l.id + 4;
    l.callbackMessage = l.flags + 4;
    l.icon = aligned(l.callbackMessage + 4);
    l.tip = l.icon + handleSize;
    l.size = l.tip + 2 * kTrayTipSize;
    return l;
}

// The layout of this build.
inline constexpr TrayIconLayout kTrayIconLayout = trayIconLayout(sizeof(void*));

using TrayIconData = std::vector<uint8_t>;

// The notifications come as this message, the mouse message that happened as its argument.
inline constexpr uint32_t kTrayCallbackMessage = 0x200;

// The record for the icon with id 0 that notifies `window`, showing `icon` and the tip, in
// `layout`. The tip field holds the text, a NUL, then spaces to its end, each a little-endian
// code unit; a longer text is cut to fit. Handles are written in the layout's width, so a
// 4-byte one keeps their low half.
TrayIconData MakeTrayIconData(uint64_t window, uint64_t icon, std::u16string_view tip,
                              const TrayIconLayout& layout = kTrayIconLayout);

}  // namespace win32
