// The contrast of two colours as WCAG 2 measures it, and the levels a ratio reaches.
#pragma once

#include <string>

#include "forms/colour.h"

// The colour's relative luminance, 0 for black to 1 for white, from its sRGB values.
double RelativeLuminance(forms::Colour c);
// (L1 + 0.05) / (L2 + 0.05) of the lighter and the darker colour: 1 to 21, in either order.
double ContrastRatio(forms::Colour a, forms::Colour b);

// Whether a ratio is enough for each of WCAG 2's uses.
struct ContrastLevels {
    bool aaNormal;   // 4.5, normal text
    bool aaaNormal;  // 7, normal text
    bool aaLarge;    // 3, large text
    bool aaaLarge;   // 4.5, large text
    bool nonText;    // 3, parts of a user interface and graphics
};
ContrastLevels LevelsOf(double ratio);

// The ratio with two decimals, cut, never rounded up, so that the number shown never passes
// a level the pair fails: "4.49:1" for 4.4999.
std::string RatioText(double ratio);
// The best level for normal text, else for large text: "AAA", "AA", "AA Large" or "Fail".
std::string LevelText(double ratio);
// The pair as a line to paste: "#1A2B3C on #FFFFFF: 14.43:1, AAA".
std::string ContrastLine(forms::Colour text, forms::Colour background);
