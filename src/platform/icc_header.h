// The first checks of an ICC profile from outside, before a colour engine reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Profiles above this size are refused unread: a display profile is some kilobytes.
inline constexpr size_t kLargestColourProfile = 4u << 20;

// Why the bytes cannot be a monitor's profile ("it is truncated", "it is larger than 4 MiB",
// "it is no ICC profile", "it is not an RGB profile"); empty when the header is sound.
std::string IccHeaderFault(std::span<const uint8_t> profile);

}  // namespace platform
