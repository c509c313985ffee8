// A picture with opacity for the program's icons, and its outputs: a 32-bit BMP with an alpha
// mask, which the program builds in, and a PNG, which the desktop's icon themes take.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "canvas.h"

class IconImage {
public:
    IconImage(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}

    int width() const { return w_; }
    int height() const { return h_; }

    // Lays `c` over what is there, `coverage` opaque (source over, straight alpha): an
    // edge over nothing stays its own colour and only fades.
    void blend(int x, int y, Rgb c, double coverage) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
        Pixel& d = px_[static_cast<size_t>(y) * w_ + x];
        const double a = std::min(coverage, 1.0);
        const double out = a + d.alpha * (1 - a);
        const auto over = [&](double s, double t) { return (s * a + t * d.alpha * (1 - a)) / out; };
        d = {over(c.r, d.r), over(c.g, d.g), over(c.b, d.b), out};
    }

    // 32 bits a pixel, BI_BITFIELDS with an alpha mask in a version 4 header, bottom-up.
    bool saveBmp(const std::string& path) const {
        constexpr uint32_t kHeader = 108, kBiBitfields = 3, kSrgb = 0x73524742;  // 'sRGB'
        const uint32_t dataSize = static_cast<uint32_t>(w_) * h_ * 4;
        std::string out;
        const auto put = [&out](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
        };
        out += "BM";
        put(14 + kHeader + dataSize, 4);
        put(0, 4);
        put(14 + kHeader, 4);
        put(kHeader, 4);
        put(static_cast<uint32_t>(w_), 4);
        put(static_cast<uint32_t>(h_), 4);
        put(1, 2);
        put(32, 2);
        put(kBiBitfields, 4);
        put(dataSize, 4);
        put(3780, 4);  // 96 dpi
        put(3780, 4);
        put(0, 4);
        put(0, 4);
        for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) put(mask, 4);
        put(kSrgb, 4);
        out.append(36 + 12, '\0');  // end points and gamma, unused with sRGB
        for (int y = h_ - 1; y >= 0; --y)
            for (int x = 0; x < w_; ++x) {
                const auto [r, g, b, alpha] = bytes(px_[static_cast<size_t>(y) * w_ + x]);
                // A transparent pixel keeps no colour, so no tool shows a stray one.
                put(alpha == 0 ? 0 : b | g << 8 | r << 16 | alpha << 24, 4);
            }
        std::ofstream file(path, std::ios::binary);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        return static_cast<bool>(file);
    }

    // 8 bits a channel with alpha, no filter, no text or time chunks: the same picture always
    // makes the same file.
    bool savePng(const std::string& path) const {
        std::string raw;
        for (int y = 0; y < h_; ++y) {
            raw.push_back(0);  // no filter
            for (int x = 0; x < w_; ++x) {
                const auto [r, g, b, alpha] = bytes(px_[static_cast<size_t>(y) * w_ + x]);
                for (uint32_t v : {alpha == 0 ? 0 : r, alpha == 0 ? 0 : g, alpha == 0 ? 0 : b, alpha})
                    raw.push_back(static_cast<char>(v));
            }
        }
        uLongf packedSize = compressBound(raw.size());
        std::string packed(packedSize, '\0');
        if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                      raw.size(), Z_BEST_COMPRESSION) != Z_OK)
            return false;
        packed.resize(packedSize);

        std::string out = "\x89PNG\r\n\x1a\n";
        const auto big = [](std::string& to, uint32_t v) {
            for (int i = 3; i >= 0; --i) to.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
        };
        const auto chunk = [&](const char* type, const std::string& data) {
            big(out, static_cast<uint32_t>(data.size()));
            const std::string typed = type + data;
            out += typed;
            big(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
        };
        std::string header;
        big(header, static_cast<uint32_t>(w_));
        big(header, static_cast<uint32_t>(h_));
        header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter choice, no interlace
        chunk("IHDR", header);
        chunk("IDAT", packed);
        chunk("IEND", "");
        std::ofstream file(path, std::ios::binary);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        return static_cast<bool>(file);
    }

private:
    struct Bytes {
        uint32_t r, g, b, alpha;
    };
    struct Pixel {
        double r = 0, g = 0, b = 0, alpha = 0;
    };
    static Bytes bytes(const Pixel& p) {
        const auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
        return {byte(p.r), byte(p.g), byte(p.b), byte(p.alpha * 255)};
    }

    int w_, h_;
    std::vector<Pixel> px_;
};

// Fills the shape given by `distance` (signed, in pixels, negative inside) with `c`, made
// `opacity` opaque; the edge's coverage comes from the distance at each pixel's centre.
template <class Distance>
void fillShape(IconImage& image, Distance distance, Rgb c, double opacity = 1) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.blend(x, y, c, std::clamp(0.5 - distance(x + 0.5, y + 0.5), 0.0, 1.0) * opacity);
}
