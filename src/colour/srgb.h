// sRGB's transfer function: the encoded values a screen holds and the light they stand for.
#pragma once

namespace colour {

// Three channels as fractions, 0 to 1 inside sRGB.
struct Rgb {
    double r, g, b;
};

// The fractions of the three bytes of a pixel.
Rgb RgbOfBytes(int r, int g, int b);
// CSS Color 4's curve, with its linear part near black; odd, so that negative values of a
// colour outside sRGB keep their sign.
double LinearOf(double encoded);
double EncodedOf(double linear);
Rgb LinearOf(const Rgb& encoded);

}  // namespace colour
