#include "backends/win32/tray_icon_data.h"

#include <algorithm>

namespace win32 {

namespace {

constexpr size_t kTipOffset = 24;
constexpr size_t kTipSize = kTrayIconDataSize - kTipOffset;

void put32(TrayIconData& record, size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) record[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

TrayIconData MakeTrayIconData(uint32_t window, uint32_t icon, std::string_view tip) {
    TrayIconData record{};
    put32(record, 0, kTrayIconDataSize);
    put32(record, 4, window);
    put32(record, 8, 0);
    put32(record, 12, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    put32(record, 16, kTrayCallbackMessage);
    put32(record, 20, icon);
    // The shell reads the tip up to its NUL; the spaces after it are never shown.
    const size_t length = std::min(tip.size(), kTipSize - 1);
    std::fill_n(record.begin() + kTipOffset, kTipSize, static_cast<uint8_t>(' '));
    std::copy_n(tip.begin(), length, record.begin() + kTipOffset);
    record[kTipOffset + length] = 0;
    return record;
}

}  // namespace win32
