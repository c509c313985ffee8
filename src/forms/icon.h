// A window icon: one picture drawn at several sizes, for the title bar, the task switcher
// and the notification area to pick from.
#pragma once

#include <memory>
#include <vector>

#include "forms/image.h"

namespace forms {

// Unlike other images, an icon's pixels carry their opacity in the top byte (0xAARRGGBB,
// 0 transparent, 0xFF opaque), as an icon's corners must let the desktop show through.
struct Icon {
    std::vector<std::shared_ptr<const Image>> sizes;  // smallest first
    bool empty() const { return sizes.empty(); }
};

}  // namespace forms
