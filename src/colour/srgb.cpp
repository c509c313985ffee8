/*
 * Turns bytes into fractions and applies the sRGB curve one channel at a time.
 */
#include "colour/srgb.h"

#include <cmath>

namespace colour {

Rgb RgbOfBytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

double LinearOf(double encoded) {
    // The curve works on the magnitude and the sign returns afterwards, because pow of a negative
    // base with a fractional exponent is NaN.
    const double v = std::abs(encoded);
    const double linear = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    return std::copysign(linear, encoded);
}

double EncodedOf(double linear) {
    const double v = std::abs(linear);
    const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return std::copysign(encoded, linear);
}

Rgb LinearOf(const Rgb& c) { return {LinearOf(c.r), LinearOf(c.g), LinearOf(c.b)}; }

}  // namespace colour
