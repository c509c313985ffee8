/*
 * Turns the opponent axes into polar form: chroma is their length, hue their angle.
 */
#include "colour/lab.h"

#include <cmath>
#include <numbers>

namespace colour {

Lch PolarOf(const Lab& lab) {
    double h = std::atan2(lab.b, lab.a) * 180 / std::numbers::pi;
    // atan2 gives -180 to 180, so -90 becomes 270.
    if (h < 0) h += 360;
    return {lab.L, std::hypot(lab.a, lab.b), h};
}

}  // namespace colour
