/*
 * Carries a colour from encoded sRGB to Oklab and back. The way in undoes the transfer curve,
 * mixes the channels, takes cube roots and mixes again; the way out runs the inverse steps in
 * reverse order and ends in EncodedOf.
 */
#include "colour/oklab.h"

#include <cmath>

namespace colour {

Lab OklabOf(const Rgb& srgb) {
    const Rgb c = LinearOf(srgb);
    // cbrt keeps the sign of a negative sum, where pow with a fractional exponent would give NaN.
    const double l = std::cbrt(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
    const double m = std::cbrt(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073969566 * c.b);
    const double s = std::cbrt(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Rgb SrgbOfOklab(const Lab& c) {
    const double l = std::pow(c.L + 0.3963377774 * c.a + 0.2158037573 * c.b, 3);
    const double m = std::pow(c.L - 0.1055613458 * c.a - 0.0638541728 * c.b, 3);
    const double s = std::pow(c.L - 0.0894841775 * c.a - 1.2914855480 * c.b, 3);
    return {EncodedOf(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
            EncodedOf(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
            EncodedOf(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)};
}

}  // namespace colour
