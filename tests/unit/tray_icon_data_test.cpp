/*
 * Builds the records for the tray icon and its balloon and checks them byte by byte, for handles
 * of four and of eight bytes. The layout is passed in as a value, so one build of the tests covers
 * both widths whatever its own pointer size. read() takes a number back out of a record and
 * tipOf() takes text. Most offsets are written here as plain numbers, so a wrong one from the
 * layout functions shows up as a failed read.
 */
#include <gtest/gtest.h>

#include <string>

#include "backends/win32/tray_icon_data.h"

namespace {

// Byte i is shifted up by 8 * i, so the result does not depend on the byte order of the machine
// that runs the test: 45 23 01 00 gives 0x00012345. `bytes` is at most 8, and the caller keeps
// offset + bytes within the record.
uint64_t read(const win32::TrayIconData& r, size_t offset, size_t bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(r[offset + i]) << (8 * i);
    return value;
}

// The tip field's code units, from `offset` to the record's end.
std::u16string tipOf(const win32::TrayIconData& r, size_t offset) {
    std::u16string tip;
    // NULs do not stop the loop, so whatever follows the text is compared too. In a balloon record
    // that includes the later fields, which is why those tests cut the result with substr.
    for (size_t i = offset; i + 1 < r.size(); i += 2) tip += static_cast<char16_t>(read(r, i, 2));
    return tip;
}

}  // namespace

TEST(TrayIconData, A32BitProgramsRecordHoldsTheFieldsLittleEndianAndTheTipWithItsNulAndSpaces) {
    const win32::TrayIconData r = win32::MakeTrayIconData(0x00012345, 0x89ABCDEF, u":: Lentix ::", win32::trayIconLayout(4));
    // An ASSERT, since the reads below index up to this size. 152 is 24 bytes of fields and a tip
    // of 64 units of 2 bytes.
    ASSERT_EQ(r.size(), 152u);
    EXPECT_EQ(read(r, 0, 4), 152u);
    EXPECT_EQ(read(r, 4, 4), 0x00012345u);
    EXPECT_EQ(r[4], 0x45);
    EXPECT_EQ(read(r, 8, 4), 0u);
    EXPECT_EQ(read(r, 12, 4), 7u);
    EXPECT_EQ(read(r, 16, 4), 512u);
    EXPECT_EQ(read(r, 20, 4), 0x89ABCDEFu);
    // 12 units of text, the NUL and 51 spaces fill the 64 units.
    EXPECT_EQ(tipOf(r, 24), u":: Lentix ::" + std::u16string(1, u'\0') + std::u16string(51, u' '));
}

// Both handles have bits set above the lower 32, so a record that kept four bytes of either would
// fail.
TEST(TrayIconData, A64BitProgramsRecordHasItsHandlesWholeAtOffsetsAlignedToEight) {
    const win32::TrayIconData r =
        win32::MakeTrayIconData(0x0000'7FF1'2345'6789, 0xFEDC'BA98'7654'3210, u":: Lentix ::", win32::trayIconLayout(8));
    ASSERT_EQ(r.size(), 168u);
    EXPECT_EQ(read(r, 0, 4), 168u);
    // The bytes between cbSize and the window handle, and between the callback message and
    // the icon, are padding: zero.
    EXPECT_EQ(read(r, 4, 4), 0u);
    EXPECT_EQ(read(r, 8, 8), 0x0000'7FF1'2345'6789u);
    EXPECT_EQ(read(r, 16, 4), 0u);
    EXPECT_EQ(read(r, 20, 4), 7u);
    EXPECT_EQ(read(r, 24, 4), 512u);
    EXPECT_EQ(read(r, 28, 4), 0u);
    EXPECT_EQ(read(r, 32, 8), 0xFEDC'BA98'7654'3210u);
    EXPECT_EQ(tipOf(r, 40), u":: Lentix ::" + std::u16string(1, u'\0') + std::u16string(51, u' '));
}

TEST(TrayIconData, TheBuildsLayoutFollowsItsPointerWidth) {
    EXPECT_EQ(win32::MakeTrayIconData(1, 2, u"").size(), sizeof(void*) == 8 ? 168u : 152u);
}

TEST(TrayIconData, TheTipKeepsLettersBeyondAsciiAndIsCutToItsField) {
    const win32::TrayIconData greek = win32::MakeTrayIconData(1, 2, u"\u039B\u03AD\u03BD\u03C4\u03B9\u03BE", win32::trayIconLayout(8));
    EXPECT_EQ(read(greek, 40, 2), 0x039Bu) << "little-endian UTF-16";
    // Six letters and the NUL make the seven units compared.
    EXPECT_EQ(tipOf(greek, 40).substr(0, 7), std::u16string(u"\u039B\u03AD\u03BD\u03C4\u03B9\u03BE") + u'\0');
    for (const size_t handleSize : {4u, 8u}) {
        SCOPED_TRACE(handleSize);
        const win32::TrayIconLayout layout = win32::trayIconLayout(handleSize);
        const win32::TrayIconData r = win32::MakeTrayIconData(1, 2, std::u16string(80, u'x'), layout);
        // The whole rest of the record is compared: 80 letters become 63 and a NUL, and nothing
        // follows them.
        EXPECT_EQ(tipOf(r, layout.tip), std::u16string(63, u'x') + u'\0');
    }
}

TEST(TrayBalloonData, TheSecondLayoutsRecordAsksForTheBalloonAloneWithItsTitleTextAndIcon) {
    // The offsets check each other: the text holds 256 units, so 288 + 512 = 800 is the timeout,
    // and the title holds 64, so 804 + 128 = 932 is infoFlags. With eight-byte handles the same
    // sums give 816 and 948.
    struct Case {
        size_t handleSize;
        size_t size, window, flags, info, timeout, title, infoFlags;
    };
    // The offsets of NOTIFYICONDATAW's fields up to guidItem (NOTIFYICONDATAW_V2_SIZE).
    const Case kCases[] = {{4, 936, 4, 12, 288, 800, 804, 932}, {8, 952, 8, 20, 304, 816, 820, 948}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.handleSize);
        const win32::TrayBalloonLayout layout = win32::trayBalloonLayout(c.handleSize);
        const win32::TrayIconData r = win32::MakeTrayBalloonData(0x00012345, u"Lentix", u"Copied rgb(26, 43, 60)", layout);
        ASSERT_EQ(r.size(), c.size);
        EXPECT_EQ(read(r, 0, 4), c.size);
        // Read at the full width of the handle, so with eight bytes the upper half must be zero.
        EXPECT_EQ(read(r, c.window, c.handleSize), 0x00012345u);
        EXPECT_EQ(read(r, c.window + c.handleSize, 4), 0u) << "the icon's id";
        EXPECT_EQ(read(r, c.flags, 4), 0x10u) << "NIF_INFO alone: the icon and its tip stay as they are";
        EXPECT_EQ(tipOf(r, c.info).substr(0, 23), std::u16string(u"Copied rgb(26, 43, 60)") + u'\0');
        EXPECT_EQ(read(r, c.timeout, 4), 4000u);
        EXPECT_EQ(tipOf(r, c.title).substr(0, 7), std::u16string(u"Lentix") + u'\0');
        EXPECT_EQ(read(r, c.infoFlags, 4), 1u) << "NIIF_INFO";
        for (size_t i = c.flags + 4; i < c.info; ++i) EXPECT_EQ(r[i], 0) << "the icon, its tip and its state are not sent";
    }
}

TEST(TrayBalloonData, TheTitleAndTheTextAreCutToTheirFieldsWithRoomForTheirNul) {
    const win32::TrayBalloonLayout layout = win32::trayBalloonLayout(8);
    const win32::TrayIconData r = win32::MakeTrayBalloonData(1, std::u16string(100, u't'), std::u16string(300, u'x'), layout);
    // 300 letters are cut to 255, which leaves the last of the 256 units for the NUL.
    EXPECT_EQ(tipOf(r, layout.info).substr(0, 256), std::u16string(255, u'x') + u'\0');
    EXPECT_EQ(tipOf(r, layout.infoTitle).substr(0, 64), std::u16string(63, u't') + u'\0');
    EXPECT_EQ(read(r, layout.timeout, 4), 4000u) << "the text does not run into the next field";
}
