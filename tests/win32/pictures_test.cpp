// Picture files through the system's decoder and encoder under Wine. The build makes the PNG, GIF and
// JPEG files from one bitmap with ImageMagick (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "backends/win32/win32_pictures.h"
#include "support/test_files.h"

namespace {

// The folder of the made files, as Windows programs in the prefix name it (drive Z: is /).
std::string picture(const std::string& name) {
    std::string path = std::string("Z:") + LENTIX_TEST_PICTURES + "/" + name;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

forms::Image source() {
    const auto image = win32::Win32Pictures().load(picture("source.bmp"));
    return image ? *image : forms::Image();
}

int worstChannel(const forms::Image& a, const forms::Image& b) {
    int worst = 0;
    for (int32_t y = 0; y < a.height(); ++y)
        for (int32_t x = 0; x < a.width(); ++x)
            for (int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(static_cast<int>((a.row(y)[x] >> shift) & 0xFF) -
                                                 static_cast<int>((b.row(y)[x] >> shift) & 0xFF)));
    return worst;
}

}  // namespace

TEST(Pictures, EverySkinFormatGivesTheBitmapsPixels) {
    win32::Win32Pictures pictures;
    const forms::Image bmp = source();
    ASSERT_EQ(bmp.width(), 16);
    ASSERT_EQ(bmp.height(), 8);
    for (const char* name : {"source.png", "source.gif", "source.jpg"}) {
        SCOPED_TRACE(name);
        const auto image = pictures.load(picture(name));
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width(), bmp.width());
        ASSERT_EQ(image->height(), bmp.height());
        // JPEG keeps colours only near; the picture's blocks of one colour keep them close.
        EXPECT_LE(worstChannel(*image, bmp), std::string(name).ends_with(".jpg") ? 24 : 0);
    }
}

TEST(Pictures, TransparentPixelsAreOpaqueAsOnTheOtherSystems) {
    win32::Win32Pictures pictures;
    const forms::Image bmp = source();
    const auto png = pictures.load(picture("transparent.png"));
    const auto gif = pictures.load(picture("transparent.gif"));
    ASSERT_TRUE(png && gif);
    const forms::Colour magenta = forms::rgb(255, 0, 255);
    EXPECT_EQ(*bmp.pixel(0, 0), magenta) << "the corner the made files make transparent";
    EXPECT_EQ(*png->pixel(0, 0), magenta) << "a PNG's transparent pixel keeps its colour";
    EXPECT_EQ(png->row(0)[0] >> 24, 0xFFu);
    EXPECT_EQ(*gif->pixel(0, 0), forms::rgb(0, 0, 0)) << "a GIF's transparent pixel is black";
    EXPECT_EQ(gif->row(0)[0] >> 24, 0xFFu);
    EXPECT_EQ(*png->pixel(5, 5), *bmp.pixel(5, 5));
    EXPECT_EQ(*gif->pixel(5, 5), *bmp.pixel(5, 5));
}

TEST(Pictures, WhatIsNoPictureOfASkinGivesNothing) {
    win32::Win32Pictures pictures;
    const char* const kNames[] = {
        "missing.png", "broken.png", "broken.gif", "broken.jpg", "broken.bmp", "text.png",
        "wide.png",   // 8193 pixels wide
        "source.tif",  // decoded by the system, but no skin format
    };
    for (const char* name : kNames) EXPECT_EQ(pictures.load(picture(name)), nullptr) << name;
    EXPECT_TRUE(pictures.load(picture("source.png"))) << "a refused file leaves the decoder working";
}

// The system's decoder reads back every pixel of what its encoder wrote, and a magnified view,
// blocks of one colour, takes far fewer bytes than its pixels.
TEST(Pictures, TheEncodedPngHoldsThePixelsCompressed) {
    win32::Win32Pictures pictures;
    forms::Image view(480, 320);
    forms::Image pixels(48, 32);
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 48; ++x) pixels.setPixel(x, y, forms::rgb((x * 37) & 0xFF, (y * 91) & 0xFF, (x ^ y) & 0xFF));
    view.stretchFrom(pixels, view.bounds());
    struct Case {
        const char* why;
        forms::Image image;
    };
    const Case kCases[] = {{"one pixel", forms::Image(1, 1, forms::rgb(1, 2, 3))}, {"odd sides", pixels}, {"a view", view}};
    testing_support::TempFolder folder;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const auto png = pictures.encodePng(c.image);
        ASSERT_TRUE(png);
        const std::string path = folder.path() + "/encoded.png";
        testing_support::writeFile(path, *png);
        const auto read = pictures.load(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, c.image);
    }
    EXPECT_LT(pictures.encodePng(view)->size(), 480u * 320u * 3u / 20u);
}
