#include <gtest/gtest.h>

#include <string>

#include "backends/win32/tray_icon_data.h"

namespace {

uint32_t read32(const win32::TrayIconData& r, size_t offset) {
    return r[offset] | r[offset + 1] << 8 | r[offset + 2] << 16 | static_cast<uint32_t>(r[offset + 3]) << 24;
}

}  // namespace

TEST(TrayIconData, HoldsTheFieldsLittleEndianAndTheTipWithItsNulAndSpaces) {
    const win32::TrayIconData r = win32::MakeTrayIconData(0x00012345, 0x89ABCDEF, ":: Lentix ::");
    ASSERT_EQ(r.size(), 88u);
    EXPECT_EQ(read32(r, 0), 88u);
    EXPECT_EQ(read32(r, 4), 0x00012345u);
    EXPECT_EQ(r[4], 0x45);
    EXPECT_EQ(read32(r, 8), 0u);
    EXPECT_EQ(read32(r, 12), 7u);
    EXPECT_EQ(read32(r, 16), 512u);
    EXPECT_EQ(read32(r, 20), 0x89ABCDEFu);
    const std::string tip(r.begin() + 24, r.end());
    EXPECT_EQ(tip, std::string(":: Lentix ::") + '\0' + std::string(51, ' '));
}

TEST(TrayIconData, CutsATipLongerThanItsField) {
    const win32::TrayIconData r = win32::MakeTrayIconData(1, 2, std::string(80, 'x'));
    EXPECT_EQ(std::string(r.begin() + 24, r.end() - 1), std::string(63, 'x'));
    EXPECT_EQ(r[87], 0);
}
