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

// The record's second layout, which adds a balloon (NIF_INFO) to the first: the tip grows
// to 128 code units, then come the icon's state and its mask, the balloon's text, its time
// shown, its title and the flags that choose its icon.
struct TrayBalloonLayout {
    size_t handleSize;
    size_t window, id, flags, info, timeout, infoTitle, infoFlags, size;
};

// The balloon's text and title fields, in UTF-16 code units.
inline constexpr size_t kBalloonTextSize = 256;
inline constexpr size_t kBalloonTitleSize = 64;

constexpr TrayBalloonLayout trayBalloonLayout(size_t handleSize) {
    const TrayIconLayout first = trayIconLayout(handleSize);
    TrayBalloonLayout l{};
    l.handleSize = handleSize;
    l.window = first.window;
    l.id = first.id;
    l.flags = first.flags;
    const size_t state = first.tip + 2 * 128;
    l.info = state + 4 + 4;
    l.timeout = l.info + 2 * kBalloonTextSize;
    l.infoTitle = l.timeout + 4;
    l.infoFlags = l.infoTitle + 2 * kBalloonTitleSize;
    l.size = l.infoFlags + 4;
    return l;
}

inline constexpr TrayBalloonLayout kTrayBalloonLayout = trayBalloonLayout(sizeof(void*));

// The record for the icon with id 0 that notifies `window`, showing `icon` and the tip, in
// `layout`. The tip field holds the text, a NUL, then spaces to its end, each a little-endian
// code unit; a longer text is cut to fit. Handles are written in the layout's width, so a
// 4-byte one keeps their low half.
TrayIconData MakeTrayIconData(uint64_t window, uint64_t icon, std::u16string_view tip,
                              const TrayIconLayout& layout = kTrayIconLayout);

// The record that shows a balloon over that icon (NIM_MODIFY with NIF_INFO alone, so the
// icon and its tip stay): the information icon, the title and the text, each NUL-ended and
// cut to fit its field, the rest of the record zero.
TrayIconData MakeTrayBalloonData(uint64_t window, std::u16string_view title, std::u16string_view text,
                                 const TrayBalloonLayout& layout = kTrayBalloonLayout);

}  // namespace win32
