// The desktop's own font for the program's menus, message boxes and tooltips, at the scale
// of the monitor where they open, so that they match the skinned windows beside them.
#pragma once

#include <QFont>

#include <cstdint>

namespace desktop {

// Qt's application font as pixels: its size at 96 dpi times `scale`, whatever Qt's logical
// DPI (which follows Xft.dpi, and would scale it a second time).
QFont desktopFontAt(int32_t scale);

}  // namespace desktop
