// HSL, HSV and CMYK of a pixel's bytes, in whole degrees and percent, worked out in whole
// numbers so that every rounding is exact (halves up).
#pragma once

namespace colour {

// CSS Color 4's HSL: a grey has hue 0 and saturation 0.
struct Hsl {
    int h, s, l;
};
struct Hsv {
    int h, s, v;
};
// The naive CMYK of sRGB, with no ink's profile: black takes what is common to the three.
struct Cmyk {
    int c, m, y, k;
};

Hsl HslOfBytes(int r, int g, int b);
Hsv HsvOfBytes(int r, int g, int b);
Cmyk CmykOfBytes(int r, int g, int b);

}  // namespace colour
