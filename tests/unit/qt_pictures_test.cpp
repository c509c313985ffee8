// The desktop backend's loading of a skin's pictures: the format told by the file's first
// bytes whatever its name, the four formats skins use and nothing else, and no image plugin
// loaded for the two formats Qt has built in.
#include "backends/qt/qt_services.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <fstream>
#include <sstream>
#include <string>

#include "support/test_files.h"

namespace desktop {
namespace {

// Written by Qt, whose writers may load plugins: only once none is looked for.
std::string encoded(const char* format) {
    QImage red(2, 1, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(red.save(&buffer, format, 100)) << format;
    return bytes.toStdString();
}

std::string twoRedPixelsBmp() { return testing_support::encodeBmp(forms::Image(2, 1, forms::rgb(255, 0, 0))); }

std::string bytes(const unsigned char* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Two red pixels, as ImageMagick writes them.
const unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                              0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b,
                              0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00, 0x0f, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0xfc,
                              0xcf, 0xc0, 0xc0, 0xc0, 0xc0, 0x00, 0x00, 0x06, 0x08, 0x01, 0x01, 0xc3, 0x9a, 0x60, 0xc5,
                              0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const unsigned char kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
                              0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x04, 0x0a, 0x00, 0x3b};

bool imagePluginLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("/imageformats/") != std::string::npos;
}

struct PictureCase {
    const char* why;
    const char* name;
    std::string bytes;
    bool decodes;
};

void expectLoads(const testing_support::TempFolder& folder, const PictureCase& c) {
    SCOPED_TRACE(c.why);
    const std::string path = folder.path() + "/" + c.name;
    testing_support::writeFile(path, c.bytes);
    const auto picture = QtPictures().load(path);
    ASSERT_EQ(picture != nullptr, c.decodes);
    if (!c.decodes) return;
    ASSERT_EQ(picture->width(), 2);
    ASSERT_EQ(picture->height(), 1);
    // JPEG's red is near red, not red.
    const forms::Colour left = *picture->pixel(0, 0);
    EXPECT_GT(forms::redOf(left), 240u);
    EXPECT_LT(forms::greenOf(left) + forms::blueOf(left), 16u);
}

TEST(QtPictures, TheFormatComesFromTheBytesAndOnlySkinFormatsLoad) {
    const testing_support::TempFolder folder;
    const PictureCase kBuiltIn[] = {
        {"a BMP", "main.bmp", twoRedPixelsBmp(), true},
        {"a PNG", "main.png", bytes(kPng, sizeof kPng), true},
        {"a BMP under a GIF's name", "main.gif", twoRedPixelsBmp(), true},
        {"a PNG under a BMP's name", "over.bmp", bytes(kPng, sizeof kPng), true},
        {"text under a BMP's name", "text.bmp", "BMP files begin with BM, this does not", false},
        {"an empty file", "empty.bmp", "", false},
        {"a bitmap's signature and nothing else", "cut.bmp", "BM", false},
        {"an icon, which no skin uses", "main.ico", std::string("\0\0\1\0\1\0", 6), false},
    };
    // The plugins stay loaded for the process: seen only where no test before this one wrote a
    // picture (CTest runs each test alone).
    const bool loadedBefore = imagePluginLoaded();
    for (const PictureCase& c : kBuiltIn) expectLoads(folder, c);
    if (!loadedBefore) EXPECT_FALSE(imagePluginLoaded()) << "a plugin was loaded where Qt's own readers do";

    const PictureCase kPlugins[] = {
        {"a GIF", "main.gif", bytes(kGif, sizeof kGif), true},
        {"a JPEG under a BMP's name", "main.bmp", encoded("JPEG"), true},
    };
    for (const PictureCase& c : kPlugins) expectLoads(folder, c);
}

}  // namespace
}  // namespace desktop
