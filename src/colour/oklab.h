// Björn Ottosson's Oklab, from sRGB by his reference matrices (linear sRGB to cone responses,
// their cube roots to L, a, b), as CSS Color 4's oklab() and oklch() take it.
#pragma once

#include "colour/lab.h"
#include "colour/srgb.h"

namespace colour {

// L from 0 (black) to 1 (white).
Lab OklabOf(const Rgb& srgb);
// The way back, by his inverse matrices; outside 0 to 1 for a colour sRGB cannot show.
Rgb SrgbOfOklab(const Lab& oklab);

}  // namespace colour
