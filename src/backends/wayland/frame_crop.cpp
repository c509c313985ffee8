#include "backends/wayland/frame_crop.h"

#include <bit>
#include <cstring>

namespace wayland {

namespace {

// The frames' words are read as the machine stores them.
static_assert(std::endian::native == std::endian::little, "the pixel orders are read on a little-endian machine");

// One pixel's four bytes, read as a word, as the image stores them (0xFFRRGGBB), for each
// order: each a function of its own, so that the loop over a row makes no choice per pixel.
constexpr uint32_t fromBgrx(uint32_t w) { return 0xFF000000u | w; }
constexpr uint32_t fromRgbx(uint32_t w) { return 0xFF000000u | (w & 0xFF00u) | ((w & 0xFFu) << 16) | ((w >> 16) & 0xFFu); }
constexpr uint32_t fromXrgb(uint32_t w) { return 0xFF000000u | ((w & 0xFF00u) << 8) | ((w >> 8) & 0xFF00u) | (w >> 24); }
constexpr uint32_t fromXbgr(uint32_t w) { return 0xFF000000u | (w >> 8); }

uint32_t wordAt(const uint8_t* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

template <uint32_t (*Convert)(uint32_t)>
void convertRow(const uint8_t* from, uint32_t* to, int32_t count) {
    for (int32_t i = 0; i < count; ++i) to[i] = Convert(wordAt(from + 4 * i));
}

// A row at the frame's own scale: the common case.
void copyRow(const uint8_t* from, uint32_t* to, int32_t count, PixelOrder order) {
    switch (order) {
    case PixelOrder::BGRx:
        // The image's own order but for the alpha: the library's copy is the fastest.
        std::memcpy(to, from, static_cast<size_t>(count) * 4);
        for (int32_t i = 0; i < count; ++i) to[i] |= 0xFF000000u;
        return;
    case PixelOrder::RGBx: return convertRow<fromRgbx>(from, to, count);
    case PixelOrder::xRGB: return convertRow<fromXrgb>(from, to, count);
    case PixelOrder::xBGR: return convertRow<fromXbgr>(from, to, count);
    }
}

uint32_t toImagePixel(const uint8_t* p, PixelOrder order) {
    switch (order) {
    case PixelOrder::BGRx: return fromBgrx(wordAt(p));
    case PixelOrder::RGBx: return fromRgbx(wordAt(p));
    case PixelOrder::xRGB: return fromXrgb(wordAt(p));
    case PixelOrder::xBGR: return fromXbgr(wordAt(p));
    }
    return 0;
}

// The frame's pixel that the monitor's `at` (0 to `size` - 1) falls on.
int32_t nearest(int32_t at, int32_t size, int32_t frameSize) {
    return static_cast<int32_t>(static_cast<int64_t>(at) * frameSize / size);
}

}  // namespace

void cropFrame(const FrameView& frame, const forms::Rect& area, const forms::Rect& from, forms::Image& into) {
    const forms::Rect on = area.intersected(from);
    if (on.empty() || frame.width <= 0 || frame.height <= 0) return;
    const bool sameScale = frame.width == area.w && frame.height == area.h;
    for (int32_t y = on.y; y < on.bottom(); ++y) {
        const int32_t frameY = sameScale ? y - area.y : nearest(y - area.y, area.h, frame.height);
        const uint8_t* row = frame.bytes + static_cast<ptrdiff_t>(frameY) * frame.stride;
        uint32_t* to = into.row(y - from.y) + (on.x - from.x);
        if (sameScale) {
            copyRow(row + static_cast<ptrdiff_t>(on.x - area.x) * 4, to, on.w, frame.order);
            continue;
        }
        for (int32_t x = on.x; x < on.right(); ++x)
            *to++ = toImagePixel(row + static_cast<ptrdiff_t>(nearest(x - area.x, area.w, frame.width)) * 4, frame.order);
    }
}

std::optional<forms::Point> frameToDesktop(forms::Point inFrame, int32_t frameWidth, int32_t frameHeight, const forms::Rect& area) {
    if (frameWidth <= 0 || frameHeight <= 0) {
        frameWidth = area.w;
        frameHeight = area.h;
    }
    if (area.empty() || !forms::Rect{0, 0, frameWidth, frameHeight}.contains(inFrame)) return std::nullopt;
    // In 64 bits: the stream's sizes and the cursor's place are the producer's numbers.
    using forms::saturated;
    return forms::Point{saturated(area.x + int64_t{inFrame.x} * area.w / frameWidth),
                        saturated(area.y + int64_t{inFrame.y} * area.h / frameHeight)};
}

}  // namespace wayland
