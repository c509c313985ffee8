// A decoder for Windows bitmap files, the picture format every skin can use.
#pragma once

#include <optional>
#include <string_view>

#include "forms/image.h"

namespace platform {

// Pictures larger than this on either side are refused: no skin needs them, and a forged
// header must not make the program allocate gigabytes.
constexpr int32_t kMaxPictureSide = 8192;

// Decodes an uncompressed bitmap (1, 4, 8, 16, 24 or 32 bits a pixel, bottom-up or
// top-down); nothing when the bytes are no such bitmap.
std::optional<forms::Image> decodeBmp(std::string_view bytes);

}  // namespace platform
