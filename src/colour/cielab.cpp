/*
 * Converts sRGB to CIE Lab and back. On the way out the channels are made linear, taken to XYZ,
 * adapted to D50, divided by its white and bent by f. The way back undoes these steps in reverse
 * with a matrix inverted from the same two, so both directions rest on one set of numbers.
 */
#include "colour/cielab.h"

#include <array>
#include <cmath>

namespace colour {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

Vector times(const Matrix& m, const Vector& v) {
    Vector out{};
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

// Linear sRGB to XYZ (D65), in the exact fractions CSS Color 4 gives.
constexpr Matrix kSrgbToXyz{{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};

// Bradford's chromatic adaptation from D65 to D50.
constexpr Matrix kD65ToD50{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};

// D50's white from its chromaticity (0.3457, 0.3585).
constexpr Vector kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// CIE's exact ratios in place of the rounded 0.008856 and 903.3.
constexpr double kEpsilon = 216.0 / 24389;
constexpr double kKappa = 24389.0 / 27;

// The two branches meet at kEpsilon: there the cube root and the line (8 + 16) / 116 both give
// 6/29.
double f(double t) { return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116; }
double fInverse(double v) { return v * v * v > kEpsilon ? v * v * v : (116 * v - 16) / kKappa; }

Matrix product(const Matrix& a, const Matrix& b) {
    Matrix out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return out;
}

// By the cofactors; the matrices here are far from singular.
Matrix inverse(const Matrix& m) {
    Matrix out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // Taking the indices round in a circle gives each cofactor its sign, and writing to
            // [j][i] transposes them as the inverse needs.
            out[j][i] = m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1];
        }
    // The cofactors of the first row stand in the first column of out by now.
    const double det = m[0][0] * out[0][0] + m[0][1] * out[1][0] + m[0][2] * out[2][0];
    for (auto& row : out)
        for (double& v : row) v /= det;
    return out;
}

}  // namespace

Lab CieLabOf(const Rgb& srgb) {
    const Rgb c = LinearOf(srgb);
    const Vector xyz = times(kD65ToD50, times(kSrgbToXyz, {c.r, c.g, c.b}));
    const double fx = f(xyz[0] / kD50White[0]), fy = f(xyz[1] / kD50White[1]), fz = f(xyz[2] / kD50White[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Rgb SrgbOfCieLab(const Lab& lab) {
    // Worked out once, at the first call. The product has kSrgbToXyz on the right because it acts
    // on the colour first.
    static const Matrix kXyzToLinear = inverse(product(kD65ToD50, kSrgbToXyz));
    const double fy = (lab.L + 16) / 116, fx = fy + lab.a / 500, fz = fy - lab.b / 200;
    // kKappa * kEpsilon is 8, the lightness where the cube gives way to the straight line.
    const Vector xyz{fInverse(fx) * kD50White[0], (lab.L > kKappa * kEpsilon ? fy * fy * fy : lab.L / kKappa) * kD50White[1],
                     fInverse(fz) * kD50White[2]};
    const Vector c = times(kXyzToLinear, xyz);
    return {EncodedOf(c[0]), EncodedOf(c[1]), EncodedOf(c[2])};
}

}  // namespace colour
