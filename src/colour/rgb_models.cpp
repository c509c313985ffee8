#include "colour/rgb_models.h"

#include <algorithm>

namespace colour {

namespace {

// n / d to the nearest whole number, halves up; d > 0, n >= 0.
int Nearest(int n, int d) { return (2 * n + d) / (2 * d); }

// With M and m the largest and smallest channel, the hue is 60 degrees times a fraction of
// (M - m); 0 for a grey.
int HueOf(int r, int g, int b) {
    const int M = std::max({r, g, b}), d = M - std::min({r, g, b});
    if (d == 0) return 0;
    int sixths = 0;  // the hue in degrees times d
    if (M == r) sixths = 60 * (g - b) + (g < b ? 360 * d : 0);
    else if (M == g) sixths = 60 * (b - r) + 120 * d;
    else sixths = 60 * (r - g) + 240 * d;
    return Nearest(sixths, d) % 360;
}

}  // namespace

// l = (M + m) / 510, s = (M - m) / min(M + m, 510 - M - m).
Hsl HslOfBytes(int r, int g, int b) {
    const int M = std::max({r, g, b}), m = std::min({r, g, b}), d = M - m;
    const int s = d == 0 ? 0 : Nearest(100 * d, std::min(M + m, 510 - M - m));
    return {HueOf(r, g, b), s, Nearest(100 * (M + m), 510)};
}

// v = M / 255, s = (M - m) / M.
Hsv HsvOfBytes(int r, int g, int b) {
    const int M = std::max({r, g, b}), d = M - std::min({r, g, b});
    return {HueOf(r, g, b), M == 0 ? 0 : Nearest(100 * d, M), Nearest(100 * M, 255)};
}

// k = 1 - M / 255, and each ink (M - channel) / M.
Cmyk CmykOfBytes(int r, int g, int b) {
    const int M = std::max({r, g, b});
    if (M == 0) return {0, 0, 0, 100};
    return {Nearest(100 * (M - r), M), Nearest(100 * (M - g), M), Nearest(100 * (M - b), M), Nearest(100 * (255 - M), 255)};
}

}  // namespace colour
