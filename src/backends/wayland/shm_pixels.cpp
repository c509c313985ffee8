/*
 * Converts shared-memory pixels to opaque image words while stretching them to a target rectangle.
 * The target is first clipped to the image; each visible column and row is then mapped back to a
 * source position, copied, and fixed up in place for channel order and alpha. An unknown format,
 * an empty layout or nothing visible leaves the image untouched.
 */
#include "backends/wayland/shm_pixels.h"

#include <wayland-client-protocol.h>

#include <cstring>
#include <vector>

namespace wayland {

namespace {

// The 32-bit formats in little-endian words: xRGB is the image's own layout; xBGR swaps
// red and blue. The fourth byte is never read: the screen is opaque.
enum class Order { Rgb, Bgr, None };

Order orderOf(uint32_t format) {
    switch (format) {
        case WL_SHM_FORMAT_ARGB8888:
        case WL_SHM_FORMAT_XRGB8888: return Order::Rgb;
        case WL_SHM_FORMAT_ABGR8888:
        case WL_SHM_FORMAT_XBGR8888: return Order::Bgr;
        default: return Order::None;
    }
}

// 0x00112233 becomes 0x00332211; the top byte comes out zero and the caller fills it.
uint32_t swapRedBlue(uint32_t p) { return (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16); }

}  // namespace

bool readableShmFormat(uint32_t format) { return orderOf(format) != Order::None; }

void drawShmPixels(const uint8_t* pixels, const ShmLayout& layout, forms::Image& into, const forms::Rect& to) {
    const Order order = orderOf(layout.format);
    const forms::Rect shown = to.intersected({0, 0, into.width(), into.height()});
    if (order == Order::None || shown.empty() || layout.width <= 0 || layout.height <= 0) return;
    // The buffer's column of each column shown, computed once for all rows.
    std::vector<int32_t> columns(static_cast<size_t>(shown.w));
    // The offset counts from the unclipped left edge, so clipping does not shift the picture: with
    // 200 buffer columns over a width of 100, column 30 reads 60.
    for (int32_t x = 0; x < shown.w; ++x)
        columns[static_cast<size_t>(x)] =
            static_cast<int32_t>(static_cast<int64_t>(shown.x - to.x + x) * layout.width / to.w);
    const bool sameWidth = layout.width == to.w;
    for (int32_t y = 0; y < shown.h; ++y) {
        int32_t row = static_cast<int32_t>(static_cast<int64_t>(shown.y - to.y + y) * layout.height / to.h);
        if (layout.yInvert) row = layout.height - 1 - row;
        const uint8_t* src = pixels + static_cast<size_t>(row) * static_cast<size_t>(layout.stride);
        uint32_t* dst = into.row(shown.y + y) + shown.x;
        // At equal widths the columns are consecutive, so one copy from the first will do.
        if (sameWidth) {
            std::memcpy(dst, src + static_cast<size_t>(columns[0]) * 4, static_cast<size_t>(shown.w) * 4);
        } else {
            for (int32_t x = 0; x < shown.w; ++x)
                std::memcpy(dst + x, src + static_cast<size_t>(columns[static_cast<size_t>(x)]) * 4, 4);
        }
        for (int32_t x = 0; x < shown.w; ++x) {
            const uint32_t p = order == Order::Bgr ? swapRedBlue(dst[x]) : dst[x];
            dst[x] = 0xFF000000u | p;
        }
    }
}

}  // namespace wayland
