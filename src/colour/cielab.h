// CIE Lab as CSS Color 4's lab() and lch() take it: relative to D50, sRGB's D65 white
// adapted by the Bradford matrix, with the matrices of CSS Color 4's sample code.
#pragma once

#include "colour/lab.h"
#include "colour/srgb.h"

namespace colour {

// L from 0 (black) to 100 (white).
Lab CieLabOf(const Rgb& srgb);
// The way back; outside 0 to 1 for a colour sRGB cannot show.
Rgb SrgbOfCieLab(const Lab& lab);

}  // namespace colour
