#include <gtest/gtest.h>

#include <string>

#include "backends/win32/tray_icon_data.h"

namespace {

uint64_t read(const win32::TrayIconData& r, size_t offset, size_t bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(r[offset + i]) << (8 * i);
    return value;
}

}  // namespace

TEST(TrayIconData, A32BitProgramsRecordHoldsTheFieldsLittleEndianAndTheTipWithItsNulAndSpaces) {
    const win32::TrayIconData r = win32::MakeTrayIconData(0x00012345, 0x89ABCDEF, ":: Lentix ::", win32::trayIconLayout(4));
    ASSERT_EQ(r.size(), 88u);
    EXPECT_EQ(read(r, 0, 4), 88u);
    EXPECT_EQ(read(r, 4, 4), 0x00012345u);
    EXPECT_EQ(r[4], 0x45);
    EXPECT_EQ(read(r, 8, 4), 0u);
    EXPECT_EQ(read(r, 12, 4), 7u);
    EXPECT_EQ(read(r, 16, 4), 512u);
    EXPECT_EQ(read(r, 20, 4), 0x89ABCDEFu);
    const std::string tip(r.begin() + 24, r.end());
    EXPECT_EQ(tip, std::string(":: Lentix ::") + '\0' + std::string(51, ' '));
}

TEST(TrayIconData, A64BitProgramsRecordHasItsHandlesWholeAtOffsetsAlignedToEight) {
    const win32::TrayIconData r =
        win32::MakeTrayIconData(0x0000'7FF1'2345'6789, 0xFEDC'BA98'7654'3210, ":: Lentix ::", win32::trayIconLayout(8));
    ASSERT_EQ(r.size(), 104u);
    EXPECT_EQ(read(r, 0, 4), 104u);
    // The bytes between cbSize and the window handle, and between the callback message and
    // the icon, are padding: zero.
    EXPECT_EQ(read(r, 4, 4), 0u);
    EXPECT_EQ(read(r, 8, 8), 0x0000'7FF1'2345'6789u);
    EXPECT_EQ(read(r, 16, 4), 0u);
    EXPECT_EQ(read(r, 20, 4), 7u);
    EXPECT_EQ(read(r, 24, 4), 512u);
    EXPECT_EQ(read(r, 28, 4), 0u);
    EXPECT_EQ(read(r, 32, 8), 0xFEDC'BA98'7654'3210u);
    const std::string tip(r.begin() + 40, r.end());
    EXPECT_EQ(tip, std::string(":: Lentix ::") + '\0' + std::string(51, ' '));
}

TEST(TrayIconData, TheBuildsLayoutFollowsItsPointerWidth) {
    EXPECT_EQ(win32::MakeTrayIconData(1, 2, "").size(), sizeof(void*) == 8 ? 104u : 88u);
}

TEST(TrayIconData, CutsATipLongerThanItsField) {
    for (const size_t handleSize : {4u, 8u}) {
        SCOPED_TRACE(handleSize);
        const win32::TrayIconLayout layout = win32::trayIconLayout(handleSize);
        const win32::TrayIconData r = win32::MakeTrayIconData(1, 2, std::string(80, 'x'), layout);
        EXPECT_EQ(std::string(r.begin() + layout.tip, r.end() - 1), std::string(63, 'x'));
        EXPECT_EQ(r.back(), 0);
    }
}
