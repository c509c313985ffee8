// Windows: a window region of any size from the form's region. One ExtCreateRegion of
// millions of rectangles (a dithered skin picture) may fail or take very long; small pieces
// are made apart and joined in pairs, so each rectangle is copied once per doubling.
//
// Implements: [x] empty and huge regions  [x] failure told  [ ] world transforms
#pragma once

#include <windows.h>

#include "forms/region.h"

namespace win32 {

// A new region of the same pixels, which the caller owns; null when the system could not
// make it.
HRGN makeWindowRegion(const forms::Region& region);

// Whether a window can take the region as its shape.
// Wine: its X11 driver hands a window region to the X server as one SHAPE request, which
// the server misreads beyond 256 KB and whose error then ends the program; a region of more
// rectangles is refused there, as Windows refuses one it cannot hold.
bool windowCanTake(HRGN region);

}  // namespace win32
