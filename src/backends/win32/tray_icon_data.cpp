#include "backends/win32/tray_icon_data.h"

#include <algorithm>

namespace win32 {

namespace {

// The flags the program sets: a callback message, an icon and a tip.
constexpr uint32_t kFlags = 1 | 2 | 4;  // NIF_MESSAGE | NIF_ICON | NIF_TIP

void put(TrayIconData& record, size_t offset, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) record[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

TrayIconData MakeTrayIconData(uint64_t window, uint64_t icon, std::u16string_view tip, const TrayIconLayout& layout) {
    TrayIconData record(layout.size, 0);
    put(record, 0, layout.size, 4);
    put(record, layout.window, window, layout.handleSize);
    put(record, layout.id, 0, 4);
    put(record, layout.flags, kFlags, 4);
    put(record, layout.callbackMessage, kTrayCallbackMessage, 4);
    put(record, layout.icon, icon, layout.handleSize);
    // The shell reads the tip up to its NUL; the spaces after it are never shown.
    const size_t length = std::min(tip.size(), kTrayTipSize - 1);
    for (size_t i = 0; i < kTrayTipSize; ++i) {
        const char16_t unit = i < length ? tip[i] : i == length ? u'\0' : u' ';
        put(record, layout.tip + 2 * i, unit, 2);
    }
    return record;
}

}  // namespace win32
