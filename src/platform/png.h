// A writer of PNG files that needs no compression library: the rows go into deflate's stored
// blocks, which every reader takes, so a picture costs its size in bytes and a little more.
#pragma once

#include <string>

#include "forms/image.h"

namespace platform {

// The image as a PNG file: 8-bit RGB, opaque, not interlaced.
std::string encodePng(const forms::Image& image);

}  // namespace platform
