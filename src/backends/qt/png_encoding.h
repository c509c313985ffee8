// Pictures as PNG files through Qt's own writer, which compresses them.
#pragma once

#include <optional>
#include <string>

#include "forms/image.h"

namespace desktop {

// The image as an opaque PNG file; nothing when Qt could not write it.
std::optional<std::string> pngOf(const forms::Image& image);

}  // namespace desktop
