// A picture with opacity for the program's icons, and its 32-bit BMP output with an alpha mask.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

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
                const Pixel& p = px_[static_cast<size_t>(y) * w_ + x];
                const auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
                const uint32_t alpha = byte(p.alpha * 255);
                // A transparent pixel keeps no colour, so no tool shows a stray one.
                put(alpha == 0 ? 0 : byte(p.b) | byte(p.g) << 8 | byte(p.r) << 16 | alpha << 24, 4);
            }
        std::ofstream file(path, std::ios::binary);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        return static_cast<bool>(file);
    }

private:
    struct Pixel {
        double r = 0, g = 0, b = 0, alpha = 0;
    };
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
