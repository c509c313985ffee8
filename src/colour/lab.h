// A lightness and two opponent axes (Oklab, CIE Lab), and the same as chroma and hue.
#pragma once

namespace colour {

struct Lab {
    double L, a, b;
};

// H in degrees, 0 to below 360.
struct Lch {
    double L, C, H;
};

Lch PolarOf(const Lab& lab);

}  // namespace colour
