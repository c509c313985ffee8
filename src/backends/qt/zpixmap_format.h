// How the root window's pixels, as xcb's get-image returns them in Z pixmap format, become
// the program's 0xFFRRGGBB words.
//
// Implements: [x] 24/32-bit true colour, host byte order (fast: one OR a pixel)
//             [x] other true-colour layouts (8, 16, 24, 32 bits a pixel, either byte order)
//             [x] channels of more than 8 bits (depth 30) at their full precision, by pixel
//             [ ] palette (pseudo-colour) desktops: reported as unreadable
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

namespace desktop {

class ZPixmapFormat {
public:
    // The layout of `screen`'s root window: its depth's pixmap format and its visual.
    static ZPixmapFormat ofRoot(const xcb_setup_t* setup, const xcb_screen_t* screen);

    // False when the desktop's pixels cannot be turned into colours here.
    bool readable() const { return bytesPerPixel_ != 0; }
    // The bytes one row of `width` pixels takes in a reply, padding included.
    uint32_t rowBytes(int32_t width) const;
    uint32_t bytesPerPixel() const { return bytesPerPixel_; }
    // Converts one row of `width` pixels.
    void convertRow(const uint8_t* from, uint32_t* to, int32_t width) const;
    // Whether a channel holds more than 8 bits, as on a 10-bit screen.
    bool deep() const { return red_.max > 255 || green_.max > 255 || blue_.max > 255; }
    // One pixel's red, green and blue from all their bits, scaled to 0-65535.
    std::array<uint16_t, 3> channels16(const uint8_t* from) const;

private:
    struct Channel {
        uint32_t mask = 0;
        uint32_t shift = 0;
        uint32_t max = 0;  // the largest value after the shift
    };
    static Channel channel(uint32_t mask);
    uint32_t load(const uint8_t* p) const;
    static uint32_t to8Bits(uint32_t value, const Channel& c);
    static uint16_t to16Bits(uint32_t value, const Channel& c);

    uint32_t bytesPerPixel_ = 0;
    uint32_t scanlinePadBits_ = 32;
    bool msbFirst_ = false;
    // 32-bit pixels in host order with the channels at 0x00RRGGBB.
    bool direct_ = false;
    Channel red_, green_, blue_;
};

}  // namespace desktop
