#include "platform/icc_header.h"

namespace platform {

namespace {

constexpr size_t kHeaderSize = 128;

uint32_t bigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

}  // namespace

std::string IccHeaderFault(std::span<const uint8_t> profile) {
    if (profile.size() > kLargestColourProfile) return "it is larger than 4 MiB";
    // The header and the tag count after it; 'acsp' is every profile's signature.
    if (profile.size() < kHeaderSize + 4 || bigEndian32(profile, 36) != 0x61637370) return "it is no ICC profile";
    if (bigEndian32(profile, 0) > profile.size()) return "it is truncated";
    if (bigEndian32(profile, 16) != 0x52474220 /* 'RGB ' */) return "it is not an RGB profile";
    return {};
}

}  // namespace platform
