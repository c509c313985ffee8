// A decoder for Windows bitmap files, the picture format every skin can use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/image.h"

namespace platform {

// Pictures larger than this on either side are refused: no skin needs them, and a forged
// header must not make the program allocate gigabytes.
constexpr int32_t kMaxPictureSide = 8192;

// Decodes an uncompressed bitmap (1, 4, 8, 16, 24 or 32 bits a pixel, bottom-up or
// top-down); nothing when the bytes are no such bitmap. Every pixel is opaque, whatever the
// fourth byte of a 32-bit pixel holds: bitmaps made on Windows often leave it 0.
std::optional<forms::Image> decodeBmp(std::string_view bytes);

// Decodes a bitmap as an icon, 0xAARRGGBB: a 16 or 32-bit bitmap with an alpha mask
// (BI_BITFIELDS and a header of 56 bytes or more, as BITMAPV4HEADER and BITMAPV5HEADER are)
// keeps its opacity; any other is opaque, as decodeBmp gives it.
std::optional<forms::Image> decodeIconBmp(std::string_view bytes);

// The image as a packed device-independent bitmap, what the Windows clipboard's CF_DIB holds:
// a BITMAPINFOHEADER and 24-bit rows, bottom-up; a bitmap file without its file header.
std::string encodeDib(const forms::Image& image);

}  // namespace platform
