#include "platform/bmp.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

uint32_t u16(std::string_view b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
uint32_t u32(std::string_view b, size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// Scales a masked channel to 8 bits.
uint32_t channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t bits = std::popcount(mask);
    const uint32_t v = (pixel & mask) >> shift;
    const uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    return static_cast<uint32_t>((static_cast<uint64_t>(v) * 255 + max / 2) / max);
}

constexpr uint32_t kBiRgb = 0, kBiBitfields = 3;

std::optional<forms::Image> decode(std::string_view b, bool withAlpha) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const uint32_t dataOffset = u32(b, 10);
    const uint32_t headerSize = u32(b, 14);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = kBiRgb, paletteCount = 0;
    size_t paletteEntry = 4;
    if (headerSize == 12) {
        width = u16(b, 18);
        height = static_cast<int16_t>(u16(b, 20));
        bits = u16(b, 24);
        paletteEntry = 3;
    } else if (headerSize >= 40 && b.size() >= 14 + 40) {
        width = static_cast<int32_t>(u32(b, 18));
        height = static_cast<int32_t>(u32(b, 22));
        bits = u16(b, 28);
        compression = u32(b, 30);
        paletteCount = u32(b, 46);
    } else {
        return std::nullopt;
    }
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
    if (compression != kBiRgb && !(compression == kBiBitfields && (bits == 16 || bits == 32))) return std::nullopt;

    uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bits == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    uint32_t alphaMask = 0;
    if (compression == kBiBitfields) {
        // The three masks follow the 40-byte header, or sit in the same place inside a larger
        // one; a header of 56 bytes or more holds the alpha mask after them.
        if (b.size() < 54 + 12) return std::nullopt;
        for (int i = 0; i < 3; ++i) masks[i] = u32(b, 54 + 4 * i);
        if (withAlpha && headerSize >= 56) {
            if (b.size() < 54 + 16) return std::nullopt;
            alphaMask = u32(b, 66);
        }
    }

    std::vector<uint32_t> palette;
    if (bits <= 8) {
        if (bits != 1 && bits != 4 && bits != 8) return std::nullopt;
        const uint32_t count = paletteCount == 0 || paletteCount > (1u << bits) ? 1u << bits : paletteCount;
        const size_t at = 14 + headerSize;
        if (b.size() < at + count * paletteEntry) return std::nullopt;
        for (uint32_t i = 0; i < count; ++i) {
            const size_t e = at + i * paletteEntry;
            palette.push_back(forms::rgb(static_cast<unsigned char>(b[e + 2]), static_cast<unsigned char>(b[e + 1]),
                                         static_cast<unsigned char>(b[e])));
        }
    } else if (bits != 16 && bits != 24 && bits != 32) {
        return std::nullopt;
    }

    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    if (dataOffset > b.size() || (b.size() - dataOffset) / stride < static_cast<size_t>(height)) return std::nullopt;

    forms::Image image(static_cast<int32_t>(width), static_cast<int32_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        const std::string_view row = b.substr(dataOffset + stride * (topDown ? y : height - 1 - y), stride);
        for (int32_t x = 0; x < width; ++x) {
            forms::Colour c = 0;
            uint32_t alpha = 0xFF;
            if (bits <= 8) {
                const size_t bit = static_cast<size_t>(x) * bits;
                const uint32_t byte = static_cast<unsigned char>(row[bit / 8]);
                const uint32_t index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                c = index < palette.size() ? palette[index] : 0;
            } else if (bits == 24) {
                const size_t at = static_cast<size_t>(x) * 3;
                c = forms::rgb(static_cast<unsigned char>(row[at + 2]), static_cast<unsigned char>(row[at + 1]),
                               static_cast<unsigned char>(row[at]));
            } else {
                const uint32_t p = bits == 16 ? u16(row, x * 2u) : u32(row, x * 4u);
                c = forms::rgb(channel(p, masks[0]), channel(p, masks[1]), channel(p, masks[2]));
                if (alphaMask != 0) alpha = channel(p, alphaMask);
            }
            image.row(y)[x] = (forms::toPixel(c) & 0xFFFFFF) | alpha << 24;
        }
    }
    return image;
}

}  // namespace

std::optional<forms::Image> decodeBmp(std::string_view b) { return decode(b, false); }

std::optional<forms::Image> decodeIconBmp(std::string_view b) { return decode(b, true); }

std::string encodeDib(const forms::Image& image) {
    const auto put = [](std::string& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto width = static_cast<uint32_t>(image.width()), height = static_cast<uint32_t>(image.height());
    // Each row is padded to whole 32-bit words.
    const uint32_t stride = (width * 3 + 3) & ~3u;
    std::string out;
    out.reserve(40 + static_cast<size_t>(stride) * height);
    put(out, 40, 4);                // the header's size
    put(out, width, 4);
    put(out, height, 4);            // positive: the bottom row first
    put(out, 1, 2);                 // planes
    put(out, 24, 2);                // bits a pixel
    put(out, 0, 4);                 // BI_RGB
    put(out, stride * height, 4);
    put(out, 2835, 4);              // 72 dots an inch, in dots a metre
    put(out, 2835, 4);
    put(out, 0, 4);
    put(out, 0, 4);
    for (int32_t y = image.height() - 1; y >= 0; --y) {
        const uint32_t* row = image.row(y);
        for (int32_t x = 0; x < image.width(); ++x) put(out, row[x], 3);
        out.append(stride - width * 3, '\0');
    }
    return out;
}

}  // namespace platform
