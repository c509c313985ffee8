// X11: a window's outline through the SHAPE extension, of any size. Qt's mask goes out as
// one ShapeRectangles request, and a shape of a few million rectangles (a dithered skin
// picture) is longer than any server takes: xcb then closes the connection and the program
// ends. Pieces joined by union would not do either: the server counts a ShapeRectangles
// request's rectangles from its 16-bit length, whatever BIG-REQUESTS allows, and each union
// walks the whole shape so far. So the shape goes as a bitmap, in strips that each fit one
// request, and the server takes it whole in one ShapeMask.
//
// Implements: [x] no shape  [x] empty shape  [x] shapes of any size, in one step
//             [x] the server's refusal told, the window left unshaped
//             [ ] an input shape apart from the bounding one (the bounding one clips input)
#pragma once

#include <xcb/xcb.h>

#include <optional>

#include "forms/region.h"

namespace desktop {

// Gives the window the region's pixels as its shape, or its whole rectangle for none; an
// empty region leaves it no pixel. False when the server refused it: the window then has
// no shape. A server without SHAPE shapes nothing and refuses nothing.
bool setWindowShape(xcb_connection_t* c, xcb_window_t window, const std::optional<forms::Region>& region);

}  // namespace desktop
