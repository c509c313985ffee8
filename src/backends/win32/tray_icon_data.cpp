#include "backends/win32/tray_icon_data.h"

#include <algorithm>

namespace win32 {

namespace {

// The flags the program sets: a callback message, an icon and a tip.
constexpr uint32_t kFlags = 1 | 2 | 4;  // NIF_MESSAGE | NIF_ICON | NIF_TIP
constexpr uint32_t kBalloonFlags = 0x10;  // NIF_INFO
constexpr uint32_t kInformationIcon = 1;  // NIIF_INFO
// Windows before Vista shows a balloon this long; later ones follow the user's settings.
constexpr uint32_t kBalloonMilliseconds = 4000;

void put(TrayIconData& record, size_t offset, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) record[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The text, cut to leave room for its NUL; the zeros after it are the record's own.
void putText(TrayIconData& record, size_t offset, std::u16string_view text, size_t units) {
    const size_t length = std::min(text.size(), units - 1);
    for (size_t i = 0; i < length; ++i) put(record, offset + 2 * i, text[i], 2);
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

TrayIconData MakeTrayBalloonData(uint64_t window, std::u16string_view title, std::u16string_view text,
                                 const TrayBalloonLayout& layout) {
    TrayIconData record(layout.size, 0);
    put(record, 0, layout.size, 4);
    put(record, layout.window, window, layout.handleSize);
    put(record, layout.id, 0, 4);
    put(record, layout.flags, kBalloonFlags, 4);
    putText(record, layout.info, text, kBalloonTextSize);
    put(record, layout.timeout, kBalloonMilliseconds, 4);
    putText(record, layout.infoTitle, title, kBalloonTitleSize);
    put(record, layout.infoFlags, kInformationIcon, 4);
    return record;
}

}  // namespace win32
