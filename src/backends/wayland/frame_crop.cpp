#include "backends/wayland/frame_crop.h"

#include <cstring>

namespace wayland {

namespace {

// One pixel's four bytes, as the image stores them (0xFFRRGGBB).
uint32_t toImagePixel(const uint8_t* p, PixelOrder order) {
    uint32_t word;
    std::memcpy(&word, p, 4);
    switch (order) {
    case PixelOrder::BGRx: return 0xFF000000u | word;
    case PixelOrder::RGBx: return 0xFF000000u | (word & 0xFF00u) | ((word & 0xFFu) << 16) | ((word >> 16) & 0xFFu);
    case PixelOrder::xRGB: return 0xFF000000u | (p[1] << 16) | (p[2] << 8) | p[3];
    case PixelOrder::xBGR: return 0xFF000000u | (p[3] << 16) | (p[2] << 8) | p[1];
    }
    return 0;
}

// A row at the frame's own scale: the common case, kept to a loop the compiler vectorizes.
void copyRow(const uint8_t* from, uint32_t* to, int32_t count, PixelOrder order) {
    if (order == PixelOrder::BGRx) {
        std::memcpy(to, from, static_cast<size_t>(count) * 4);
        for (int32_t i = 0; i < count; ++i) to[i] |= 0xFF000000u;
        return;
    }
    for (int32_t i = 0; i < count; ++i) to[i] = toImagePixel(from + 4 * i, order);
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

forms::Point frameToDesktop(forms::Point inFrame, int32_t frameWidth, int32_t frameHeight, const forms::Rect& area) {
    if (frameWidth <= 0 || frameHeight <= 0) return {area.x + inFrame.x, area.y + inFrame.y};
    return {area.x + static_cast<int32_t>(static_cast<int64_t>(inFrame.x) * area.w / frameWidth),
            area.y + static_cast<int32_t>(static_cast<int64_t>(inFrame.y) * area.h / frameHeight)};
}

}  // namespace wayland
