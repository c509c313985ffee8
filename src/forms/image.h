// A 32-bit picture in memory: what pictures, window surfaces and auto-redraw images hold.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "forms/colour.h"
#include "forms/geometry.h"

namespace forms {

class Image {
public:
    Image() = default;
    Image(int32_t width, int32_t height, Colour fill = 0);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    // Resizes, keeping the allocation when it is large enough; the content is undefined after.
    void resize(int32_t width, int32_t height);

    // The colour at (x, y), or nothing outside the image.
    std::optional<Colour> pixel(int32_t x, int32_t y) const;
    void setPixel(int32_t x, int32_t y, Colour c);

    void fill(Colour c);
    void fillRect(const Rect& r, Colour c);

    // Fills the rectangle (clipped) with an 8 x 8 pattern whose origin lies at `origin`.
    void fillPattern(const Rect& r, const Image& pattern, Point origin = {});

    // Copies `src`'s rectangle `from` to (toX, toY), clipped to both images; true when a
    // pixel changed.
    bool copyFrom(const Image& src, const Rect& from, int32_t toX, int32_t toY);

    // Stretches all of `src` onto `to` (clipped to this image), nearest neighbour: when
    // enlarging, each source pixel becomes a solid block.
    void stretchFrom(const Image& src, const Rect& to) { stretchFrom(src, {0, 0}, src.width(), src.height(), to); }
    // The same stretch of a source of srcW x srcH pixels of which `part` holds only those from
    // `partAt` on: enough for the pixels of `to` that fall inside this image, each of which
    // shows what the stretch of the whole source shows there.
    void stretchFrom(const Image& part, Point partAt, int32_t srcW, int32_t srcH, const Rect& to);

    // Rows of 0xFFRRGGBB words, width() words a row.
    const uint32_t* row(int32_t y) const { return px_.data() + static_cast<size_t>(y) * width_; }
    uint32_t* row(int32_t y) { return px_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* data() const { return px_.data(); }
    uint32_t* data() { return px_.data(); }

    friend bool operator==(const Image&, const Image&) = default;

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint32_t> px_;
};

}  // namespace forms
