// What the view shows of a monitor whose stream tells the pointer but sends no picture (KWin's
// headless output sends none): a hatch, so that the user sees that nothing came rather than
// a black screen.
#pragma once

#include "forms/geometry.h"
#include "forms/image.h"

namespace wayland {

// Hatches what `from` (desktop coordinates) holds of `area` in `into`, which has from's size.
// The stripes lie in desktop coordinates, so that they stand still while the view moves.
void hatchNoPicture(const forms::Rect& area, const forms::Rect& from, forms::Image& into);

}  // namespace wayland
