#include "forms/image.h"

#include <algorithm>
#include <cassert>

namespace forms {

Image::Image(int32_t width, int32_t height, Colour fill) {
    resize(width, height);
    this->fill(fill);
}

void Image::resize(int32_t width, int32_t height) {
    assert(width >= 0 && height >= 0 && "image sizes are never negative");
    width_ = width;
    height_ = height;
    px_.resize(static_cast<size_t>(width) * height);
}

std::optional<Colour> Image::pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    return fromPixel(row(y)[x]);
}

void Image::setPixel(int32_t x, int32_t y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    row(y)[x] = toPixel(c);
}

void Image::fill(Colour c) { std::fill(px_.begin(), px_.end(), toPixel(c)); }

void Image::fillRect(const Rect& r, Colour c) {
    const Rect a = r.intersected(bounds());
    const uint32_t p = toPixel(c);
    for (int32_t y = a.y; y < a.bottom(); ++y) std::fill_n(row(y) + a.x, a.w, p);
}

void Image::fillPattern(const Rect& r, const Image& pattern, Point origin) {
    assert(pattern.width() == 8 && pattern.height() == 8 && "patterns are 8 x 8");
    const Rect a = r.intersected(bounds());
    for (int32_t y = a.y; y < a.bottom(); ++y) {
        const uint32_t* p = pattern.row((y - origin.y) & 7);
        uint32_t* d = row(y);
        for (int32_t x = a.x; x < a.right(); ++x) d[x] = p[(x - origin.x) & 7];
    }
}

bool Image::copyFrom(const Image& src, const Rect& from, int32_t toX, int32_t toY) {
    // Clip the source to its image, then the destination to ours, moving both together.
    Rect s = from.intersected(src.bounds());
    Rect d{toX + (s.x - from.x), toY + (s.y - from.y), s.w, s.h};
    const Rect dc = d.intersected(bounds());
    if (dc.empty()) return false;
    s.x += dc.x - d.x;
    s.y += dc.y - d.y;
    bool changed = false;
    for (int32_t y = 0; y < dc.h; ++y) {
        const uint32_t* from = src.row(s.y + y) + s.x;
        uint32_t* to = row(dc.y + y) + dc.x;
        if (!changed && std::equal(from, from + dc.w, to)) continue;
        std::copy_n(from, dc.w, to);
        changed = true;
    }
    return changed;
}

void Image::stretchFrom(const Image& part, Point partAt, int32_t srcW, int32_t srcH, const Rect& to) {
    if (to.empty() || srcW <= 0 || srcH <= 0) return;
    const Rect a = to.intersected(bounds());
    if (a.empty()) return;
    // Column map computed once per call; the destination column dx shows source column
    // floor((dx - to.x) * srcW / to.w), which makes equal blocks for whole factors.
    thread_local std::vector<int32_t> columns;
    columns.resize(a.w);
    for (int32_t i = 0; i < a.w; ++i)
        columns[i] = static_cast<int32_t>(static_cast<int64_t>(a.x + i - to.x) * srcW / to.w) - partAt.x;
    assert(columns.front() >= 0 && columns.back() < part.width_ && "the part holds every column shown");
    for (int32_t y = a.y; y < a.bottom(); ++y) {
        const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(y - to.y) * srcH / to.h) - partAt.y;
        assert(sy >= 0 && sy < part.height_ && "the part holds every row shown");
        const uint32_t* s = part.row(sy);
        uint32_t* d = row(y) + a.x;
        for (int32_t i = 0; i < a.w; ++i) d[i] = s[columns[i]];
    }
}

}  // namespace forms
