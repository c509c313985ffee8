#include "backends/qt/png_encoding.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

forms::Image patterned(int32_t w, int32_t h) {
    forms::Image image(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) image.setPixel(x, y, forms::rgb((x * 37) & 0xFF, (y * 91) & 0xFF, (x ^ y) & 0xFF));
    return image;
}

QImage decoded(const std::string& png) {
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
}

}  // namespace

// Qt's reader, which checks the chunks' CRCs and the stream's Adler sum, reads back every pixel.
TEST(PngEncoding, AnotherReaderReadsBackEveryPixel) {
    struct Case {
        const char* why;
        int32_t w, h;
    };
    const Case kCases[] = {
        {"one pixel", 1, 1},
        {"odd sides", 7, 3},
        {"more than 64 KiB of rows", 200, 120},
        {"a wide view, one row", 1121, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const forms::Image image = patterned(c.w, c.h);
        const auto png = desktop::pngOf(image);
        ASSERT_TRUE(png);
        const QImage read = decoded(*png);
        ASSERT_FALSE(read.isNull());
        ASSERT_EQ(read.width(), c.w);
        ASSERT_EQ(read.height(), c.h);
        EXPECT_FALSE(read.hasAlphaChannel());
        for (int32_t y = 0; y < c.h; ++y)
            for (int32_t x = 0; x < c.w; ++x)
                ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, image.row(y)[x] & 0xFFFFFF) << x << "," << y;
    }
}

// A magnified view is blocks of one colour, which the file holds in far fewer bytes than pixels.
TEST(PngEncoding, AMagnifiedViewIsCompressed) {
    forms::Image view(480, 320);
    view.stretchFrom(patterned(48, 32), view.bounds());
    const auto png = desktop::pngOf(view);
    ASSERT_TRUE(png);
    EXPECT_LT(png->size(), 480u * 320u * 3u / 20u);
    EXPECT_EQ(decoded(*png).pixel(479, 319) & 0xFFFFFF, view.row(319)[479] & 0xFFFFFF);
}
