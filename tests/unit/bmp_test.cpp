#include "platform/bmp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// One row of 32-bit pixels (0xAARRGGBB) with a version 4 header: BI_BITFIELDS, the usual
// colour masks and `alphaMask`, as image editors save a picture with opacity.
std::string bitmapV4(const std::vector<uint32_t>& pixels, uint32_t alphaMask) {
    std::string s = "BM";
    const auto put = [&s](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto size = static_cast<uint32_t>(pixels.size());
    put(14 + 108 + 4 * size, 4);
    put(0, 4);
    put(14 + 108, 4);
    put(108, 4);
    put(size, 4);
    put(1, 4);
    put(1, 2);
    put(32, 2);
    put(3, 4);  // BI_BITFIELDS
    for (int i = 0; i < 5; ++i) put(0, 4);
    for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, alphaMask}) put(mask, 4);
    s.append(108 - 56, '\0');
    for (uint32_t p : pixels) put(p, 4);
    return s;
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

TEST(Bitmaps, OnlyIconsKeepTheOpacityOfAnAlphaMask) {
    const std::vector<uint32_t> translucent{0x00102030, 0x80405060, 0xFF708090};
    const std::vector<uint32_t> opaque{0xFF102030, 0xFF405060, 0xFF708090};
    // A 32-bit bitmap made on Windows: no alpha mask, the fourth byte of every pixel 0.
    const std::string windows = bitmap(3, 1, 32, std::string("\x30\x20\x10\x00\x60\x50\x40\x00\x90\x80\x70\x00", 12));
    struct Case { const char* why; std::string bytes; bool asIcon; std::vector<uint32_t> words; };
    const Case kCases[] = {
        {"an icon keeps its opacity and its colours as they are", bitmapV4(translucent, 0xFF000000), true, translucent},
        {"a skin picture with an alpha mask stays opaque", bitmapV4(translucent, 0xFF000000), false, opaque},
        {"a skin picture made on Windows stays opaque", windows, false, opaque},
        {"an icon without an alpha mask is opaque", windows, true, opaque},
        {"an icon whose alpha mask is empty is opaque", bitmapV4(translucent, 0), true, opaque},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        const auto image = c.asIcon ? platform::decodeIconBmp(c.bytes) : platform::decodeBmp(c.bytes);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width(), 3);
        EXPECT_EQ(std::vector<uint32_t>(image->row(0), image->row(0) + 3), c.words);
    }
}

TEST(Dib, ReadsBackAsTheBitmapItIsOnceAFileHeaderIsPutBefore) {
    // Widths whose rows need 3, 2, 1 and no bytes of padding.
    for (const int32_t width : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(width);
        forms::Image image(width, 3);
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < width; ++x) image.setPixel(x, y, rgb(40 * x + 1, 70 * y + 2, 250 - x - y));
        const std::string dib = platform::encodeDib(image);
        std::string file = "BM";
        const auto put = [&file](uint32_t v) {
            for (int i = 0; i < 4; ++i) file += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        put(14 + static_cast<uint32_t>(dib.size()));
        put(0);
        put(54);
        EXPECT_EQ(platform::decodeBmp(file + dib), image);
    }
}
