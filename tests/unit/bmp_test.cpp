#include "platform/bmp.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_files.h"

using forms::rgb;

namespace {

// A bitmap header for the given size and depth, followed by `tail` (palette and pixels).
std::string bitmap(int32_t width, int32_t height, uint16_t bits, const std::string& tail, uint32_t colours = 0) {
    std::string s = "BM";
    const auto put = [&s](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(54 + static_cast<uint32_t>(tail.size()), 4);
    put(0, 4);
    put(54 + 4 * colours, 4);
    put(40, 4);
    put(static_cast<uint32_t>(width), 4);
    put(static_cast<uint32_t>(height), 4);
    put(1, 2);
    put(bits, 2);
    for (int i = 0; i < 4; ++i) put(0, 4);
    put(colours, 4);
    put(0, 4);
    return s + tail;
}

}  // namespace

TEST(Bitmaps, DecodeTheCommonDepths) {
    forms::Image two(2, 2);
    two.setPixel(0, 0, rgb(255, 0, 0));
    two.setPixel(1, 0, rgb(0, 255, 0));
    two.setPixel(0, 1, rgb(0, 0, 255));
    two.setPixel(1, 1, rgb(1, 2, 3));
    EXPECT_EQ(platform::decodeBmp(testing_support::encodeBmp(two)), two) << "24 bits, bottom-up";

    // 8 bits with a two-colour palette, top-down, rows padded to four bytes.
    const std::string palette = std::string("\x00\x00\xFF\x00", 4) + std::string("\xFF\x00\x00\x00", 4);
    const auto indexed = platform::decodeBmp(bitmap(2, -1, 8, palette + std::string("\x01\x00\x00\x00", 4), 2));
    ASSERT_TRUE(indexed);
    EXPECT_EQ(indexed->pixel(0, 0), rgb(0, 0, 255));
    EXPECT_EQ(indexed->pixel(1, 0), rgb(255, 0, 0));

    const auto deep = platform::decodeBmp(bitmap(1, 1, 32, std::string("\x30\x20\x10\x00", 4)));
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->pixel(0, 0), rgb(0x10, 0x20, 0x30));
}

TEST(Bitmaps, RefuseWhatIsNoBitmap) {
    struct Case { const char* why; std::string bytes; };
    const Case kCases[] = {
        {"empty", ""},
        {"text", "[Skin Info]\r\nSkinName=x\r\n"},
        {"pixels cut short", bitmap(10, 10, 24, std::string(20, '\0'))},
        {"zero width", bitmap(0, 1, 24, std::string(4, '\0'))},
        {"a forged size far beyond any skin", bitmap(100000, 100000, 24, std::string(64, '\0'))},
        {"an unknown depth", bitmap(1, 1, 7, std::string(4, '\0'))},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(platform::decodeBmp(c.bytes));
    }
}
