// Pixel buffer, 24-bit BMP output and anti-aliased shape filling for the skin generator.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline Rgb mix(Rgb a, Rgb b, double t) {
    const auto lerp = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }    // exclusive
    int bottom() const { return y + h; }   // exclusive
    Rect grown(int by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
};

class Image {
public:
    Image(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Rgb at(int x, int y) const { return px_[index(x, y)]; }
    void set(int x, int y, Rgb c) {
        if (inside(x, y)) px_[index(x, y)] = c;
    }
    // Coverage blending only ever mixes with what is already painted, so edges fade into
    // the surface below them and never towards a colour that is not there.
    void blend(int x, int y, Rgb c, double coverage) {
        if (!inside(x, y) || coverage <= 0) return;
        set(x, y, coverage >= 1 ? c : mix(at(x, y), c, coverage));
    }
    void copyRect(const Image& from, Rect r) {
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x)
                if (inside(x, y) && from.inside(x, y)) set(x, y, from.at(x, y));
    }

    // Uncompressed 24-bit, bottom-up, rows padded to four bytes: what every picture loader reads.
    bool saveBmp(const std::string& path) const {
        const uint32_t stride = (static_cast<uint32_t>(w_) * 3 + 3) & ~3u;
        const uint32_t dataSize = stride * static_cast<uint32_t>(h_);
        std::string out;
        const auto put = [&out](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
        };
        out += "BM";
        put(14 + 40 + dataSize, 4);
        put(0, 4);
        put(14 + 40, 4);
        put(40, 4);
        put(static_cast<uint32_t>(w_), 4);
        put(static_cast<uint32_t>(h_), 4);
        put(1, 2);
        put(24, 2);
        put(0, 4);
        put(dataSize, 4);
        put(3780, 4);  // 96 dpi
        put(3780, 4);
        put(0, 4);
        put(0, 4);
        for (int y = h_ - 1; y >= 0; --y) {
            for (int x = 0; x < w_; ++x) {
                const Rgb c = at(x, y);
                put(static_cast<uint32_t>(c.b), 1);
                put(static_cast<uint32_t>(c.g), 1);
                put(static_cast<uint32_t>(c.r), 1);
            }
            out.append(stride - static_cast<uint32_t>(w_) * 3, '\0');
        }
        std::ofstream file(path, std::ios::binary);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        return static_cast<bool>(file);
    }

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
    int w_, h_;
    std::vector<Rgb> px_;
};

// Signed distances in pixels (negative inside), measured from pixel centres.
inline double roundRectDistance(double x0, double y0, double x1, double y1, double radius, double px, double py) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double qx = std::abs(px - cx) - ((x1 - x0) / 2 - radius);
    const double qy = std::abs(py - cy) - ((y1 - y0) / 2 - radius);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
}

inline double roundRectDistance(Rect r, double radius, double px, double py) {
    return roundRectDistance(r.x, r.y, r.right(), r.bottom(), radius, px, py);
}

inline double segmentDistance(double ax, double ay, double bx, double by, double halfWidth, double px, double py) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy) - halfWidth;
}

inline double ringDistance(double cx, double cy, double radius, double halfWidth, double px, double py) {
    return std::abs(std::hypot(px - cx, py - cy) - radius) - halfWidth;
}

// Fills the shape given by `distance` inside `bounds`, coloured per pixel by `paint`.
template <class Distance, class Paint>
void fillShape(Image& image, Rect bounds, Distance distance, Paint paint) {
    for (int y = bounds.y; y < bounds.bottom(); ++y)
        for (int x = bounds.x; x < bounds.right(); ++x) {
            const double coverage = std::clamp(0.5 - distance(x + 0.5, y + 0.5), 0.0, 1.0);
            if (coverage > 0) image.blend(x, y, paint(x, y), coverage);
        }
}

inline void fillRoundRect(Image& image, Rect r, double radius, Rgb top, Rgb bottom) {
    fillShape(
        image, r, [&](double px, double py) { return roundRectDistance(r, radius, px, py); },
        [&](int, int y) { return mix(top, bottom, r.h > 1 ? (y - r.y) / double(r.h - 1) : 0.0); });
}

inline void fillRoundRect(Image& image, Rect r, double radius, Rgb c) { fillRoundRect(image, r, radius, c, c); }

// Pixel-art mask: '#' paints fully, '+' at half strength, anything else not at all.
inline void drawMask(Image& image, int x, int y, const std::vector<std::string>& rows, Rgb c) {
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i) {
            const char m = rows[j][i];
            if (m == '#' || m == '+') image.blend(x + int(i), y + int(j), c, m == '#' ? 1.0 : 0.5);
        }
}
