// Implements: [x] fast 24/32-bit path  [x] generic true-colour path  [ ] palette desktops
#include "backends/qt/zpixmap_format.h"

#include <bit>
#include <cstring>

namespace desktop {

namespace {

const xcb_visualtype_t* rootVisual(const xcb_screen_t* screen) {
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual) return v.data;
    return nullptr;
}

const xcb_format_t* pixmapFormat(const xcb_setup_t* setup, uint8_t depth) {
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) return f.data;
    return nullptr;
}

}  // namespace

ZPixmapFormat ZPixmapFormat::ofRoot(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    ZPixmapFormat f;
    const xcb_visualtype_t* visual = rootVisual(screen);
    const xcb_format_t* format = pixmapFormat(setup, screen->root_depth);
    if (!visual || !format || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR) return f;
    const uint32_t bpp = format->bits_per_pixel;
    if (bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return f;

    f.bytesPerPixel_ = bpp / 8;
    f.scanlinePadBits_ = format->scanline_pad;
    f.msbFirst_ = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    f.red_ = channel(visual->red_mask);
    f.green_ = channel(visual->green_mask);
    f.blue_ = channel(visual->blue_mask);
    const bool hostOrder = f.msbFirst_ == (std::endian::native == std::endian::big);
    f.direct_ = bpp == 32 && hostOrder && visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 &&
                visual->blue_mask == 0xFF;
    return f;
}

ZPixmapFormat::Channel ZPixmapFormat::channel(uint32_t mask) {
    if (mask == 0) return {};
    const auto shift = static_cast<uint32_t>(std::countr_zero(mask));
    return {mask, shift, mask >> shift};
}

uint32_t ZPixmapFormat::rowBytes(int32_t width) const {
    const uint32_t bits = static_cast<uint32_t>(width) * bytesPerPixel_ * 8;
    return (bits + scanlinePadBits_ - 1) / scanlinePadBits_ * scanlinePadBits_ / 8;
}

uint32_t ZPixmapFormat::load(const uint8_t* p) const {
    uint32_t v = 0;
    for (uint32_t i = 0; i < bytesPerPixel_; ++i) {
        const uint32_t byte = msbFirst_ ? p[i] : p[bytesPerPixel_ - 1 - i];
        v = (v << 8) | byte;
    }
    return v;
}

uint32_t ZPixmapFormat::to8Bits(uint32_t value, const Channel& c) {
    if (c.max == 0) return 0;
    const uint32_t v = (value & c.mask) >> c.shift;
    return c.max == 255 ? v : (v * 255 + c.max / 2) / c.max;
}

uint16_t ZPixmapFormat::to16Bits(uint32_t value, const Channel& c) {
    if (c.max == 0) return 0;
    const uint64_t v = (value & c.mask) >> c.shift;
    return static_cast<uint16_t>((v * 65535 + c.max / 2) / c.max);
}

std::array<uint16_t, 3> ZPixmapFormat::channels16(const uint8_t* from) const {
    const uint32_t v = load(from);
    return {to16Bits(v, red_), to16Bits(v, green_), to16Bits(v, blue_)};
}

void ZPixmapFormat::convertRow(const uint8_t* from, uint32_t* to, int32_t width) const {
    if (direct_) {
        // The common desktop: the words are already 0x??RRGGBB, the pad byte undefined.
        std::memcpy(to, from, static_cast<size_t>(width) * 4);
        for (int32_t i = 0; i < width; ++i) to[i] |= 0xFF000000u;
        return;
    }
    for (int32_t i = 0; i < width; ++i, from += bytesPerPixel_) {
        const uint32_t v = load(from);
        to[i] = 0xFF000000u | (to8Bits(v, red_) << 16) | (to8Bits(v, green_) << 8) | to8Bits(v, blue_);
    }
}

}  // namespace desktop
