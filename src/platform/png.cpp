#include "platform/png.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

namespace platform {

namespace {

// The largest stored block deflate allows.
constexpr size_t kStoredBlock = 65535;

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t crc32(const std::string& bytes, size_t from) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i) c = crcTable()[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t adler32(const std::string& bytes) {
    uint32_t a = 1, b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void bigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void chunk(std::string& out, const char* type, const std::string& data) {
    bigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out += type;
    out += data;
    bigEndian(out, crc32(out, typeAt));
}

// Each row after its filter byte (none), three bytes a pixel.
std::string scanlines(const forms::Image& image) {
    std::string raw;
    raw.reserve(static_cast<size_t>(image.height()) * (1 + 3 * static_cast<size_t>(image.width())));
    for (int32_t y = 0; y < image.height(); ++y) {
        raw += '\0';
        const uint32_t* row = image.row(y);
        for (int32_t x = 0; x < image.width(); ++x) {
            raw += static_cast<char>((row[x] >> 16) & 0xFF);
            raw += static_cast<char>((row[x] >> 8) & 0xFF);
            raw += static_cast<char>(row[x] & 0xFF);
        }
    }
    return raw;
}

// A zlib stream of stored blocks: no compression, window of 32 KiB as the header must say.
std::string storedZlib(const std::string& raw) {
    std::string out("\x78\x01", 2);
    size_t at = 0;
    do {
        const size_t n = std::min(kStoredBlock, raw.size() - at);
        const bool last = at + n == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(n & 0xFF);
        out += static_cast<char>(n >> 8);
        out += static_cast<char>(~n & 0xFF);
        out += static_cast<char>((~n >> 8) & 0xFF);
        out.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    bigEndian(out, adler32(raw));
    return out;
}

}  // namespace

std::string encodePng(const forms::Image& image) {
    assert(image.width() > 0 && image.height() > 0 && "a PNG holds one pixel at least");
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    bigEndian(header, static_cast<uint32_t>(image.width()));
    bigEndian(header, static_cast<uint32_t>(image.height()));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, adaptive filters, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", storedZlib(scanlines(image)));
    chunk(out, "IEND", "");
    return out;
}

}  // namespace platform
