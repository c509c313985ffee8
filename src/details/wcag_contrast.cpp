/*
 * Computes the contrast ratio of two colours from their luminance in linear light and turns it
 * into the text and level that ContrastLine joins.
 */
#include "details/wcag_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "details/linear_light.h"

namespace {

std::string hexOf(forms::Colour c) {
    // Holds the mark, six digits and the closing null; each channel is masked to 8 bits, so it
    // never needs a third digit.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
    return text;
}

}  // namespace

double RelativeLuminance(forms::Colour c) {
    return 0.2126 * LinearOf(forms::redOf(c)) + 0.7152 * LinearOf(forms::greenOf(c)) + 0.0722 * LinearOf(forms::blueOf(c));
}

double ContrastRatio(forms::Colour a, forms::Colour b) {
    // Sorting by luminance makes the order of the arguments irrelevant; black and white give 1.05
    // / 0.05 = 21.
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ContrastLevels LevelsOf(double ratio) {
    // WCAG compares the ratio itself: 4.499 does not reach 4.5.
    return {ratio >= 4.5, ratio >= 7.0, ratio >= 3.0, ratio >= 4.5, ratio >= 3.0};
}

std::string RatioText(double ratio) {
    const double hundredths = std::floor(ratio * 100.0);
    char text[16];
    std::snprintf(text, sizeof text, "%.2f:1", hundredths / 100.0);
    return text;
}

std::string LevelText(double ratio) {
    // Tested from the strictest level down, as a ratio of 8 passes all three tests.
    const ContrastLevels l = LevelsOf(ratio);
    if (l.aaaNormal) return "AAA";
    if (l.aaNormal) return "AA";
    if (l.aaLarge) return "AA Large";
    return "Fail";
}

std::string ContrastLine(forms::Colour text, forms::Colour background) {
    // The level is taken from the uncut ratio, not from the two decimals shown.
    const double ratio = ContrastRatio(text, background);
    return hexOf(text) + " on " + hexOf(background) + ": " + RatioText(ratio) + ", " + LevelText(ratio);
}
