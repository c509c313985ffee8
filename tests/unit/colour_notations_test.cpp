/*
 * Checks the texts written for a colour, the conversions to Lab and Oklab, and the search for the
 * nearest CSS name. Chosen colours are compared with exact texts, the conversions with published
 * numbers, each with its own tolerance, and a grid of colours has its texts parsed and set against
 * the conversions or the original bytes. The grid only shows that text and conversion agree; that
 * the conversion itself is right rests on the published values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "colour/cielab.h"
#include "colour/css_names.h"
#include "colour/oklab.h"
#include "colour/srgb.h"
#include "picker/colour_formats.h"

using forms::rgb;

namespace {

// Every new notation of a few colours whose values are known: the examples given for each
// notation, white and black at the ends, a grey that has no hue, and a hue near a full turn.
TEST(ColourNotations, TheTextsOfKnownColours) {
    struct Case {
        const char* why;
        forms::Colour colour;
        ColourFormat format;
        const char* text;
    };
    // For (26, 43, 60) the largest byte is 60 and the smallest 26. HSV: saturation 34 / 60 is 57%,
    // value 60 / 255 is 24%, hue 60 * (4 + (26 - 43) / 34) is 210. CMYK: key 1 - 60 / 255 is 76%,
    // cyan 34 / 60 is 57%, magenta 17 / 60 is 28%, and yellow is 0 as blue is the largest.
    const Case kCases[] = {
        {"red in OKLCH, as CSS Color 4 writes it", rgb(255, 0, 0), ColourFormat::Oklch, "oklch(62.8% 0.258 29.23)"},
        {"red in Oklab", rgb(255, 0, 0), ColourFormat::Oklab, "oklab(62.8% 0.225 0.126)"},
        {"red in Lab, D50", rgb(255, 0, 0), ColourFormat::Lab, "lab(54.29 80.8 69.89)"},
        {"red in LCh, D50", rgb(255, 0, 0), ColourFormat::Lch, "lch(54.29 106.84 40.86)"},
        {"CSS Color 4's example of Lab", rgb(0x76, 0x54, 0xCD), ColourFormat::Lab, "lab(44.36 36.05 -58.99)"},
        {"CSS Color 4's example of LCh", rgb(0x76, 0x54, 0xCD), ColourFormat::Lch, "lch(44.36 69.13 301.43)"},
        {"D50's white is Lab's", rgb(255, 255, 255), ColourFormat::Lab, "lab(100 0 0)"},
        {"white has no hue", rgb(255, 255, 255), ColourFormat::Lch, "lch(100 0 none)"},
        {"white in OKLCH", rgb(255, 255, 255), ColourFormat::Oklch, "oklch(100% 0 none)"},
        {"black in Oklab", rgb(0, 0, 0), ColourFormat::Oklab, "oklab(0% 0 0)"},
        {"a grey has no hue, and no minus on its zeros", rgb(128, 128, 128), ColourFormat::Oklch, "oklch(60% 0 none)"},
        {"a grey in Lab", rgb(128, 128, 128), ColourFormat::Lab, "lab(53.59 0 0)"},
        {"a hue of 359.999 degrees is 0", rgb(48, 1, 21), ColourFormat::Oklch, "oklch(20.2% 0.079 0)"},
        {"HSV's worked example", rgb(26, 43, 60), ColourFormat::Hsv, "hsv(210, 57%, 24%)"},
        {"HSV of black has no saturation", rgb(0, 0, 0), ColourFormat::Hsv, "hsv(0, 0%, 0%)"},
        {"HSV's halves go up", rgb(255, 128, 128), ColourFormat::Hsv, "hsv(0, 50%, 100%)"},
        {"naive CMYK", rgb(26, 43, 60), ColourFormat::Cmyk, "cmyk(57%, 28%, 0%, 76%)"},
        {"black is all key", rgb(0, 0, 0), ColourFormat::Cmyk, "cmyk(0%, 0%, 0%, 100%)"},
        {"white is no ink", rgb(255, 255, 255), ColourFormat::Cmyk, "cmyk(0%, 0%, 0%, 0%)"},
        {"fractions to three decimals", rgb(26, 43, 60), ColourFormat::Fractions, "0.102, 0.169, 0.235"},
        {"fractions keep their zeros", rgb(255, 0, 128), ColourFormat::Fractions, "1.000, 0.000, 0.502"},
        {"lower case hex", rgb(0xAB, 0xCD, 0xEF), ColourFormat::HexLower, "#abcdef"},
        {"bare hex", rgb(0xAB, 0xCD, 0xEF), ColourFormat::HexBare, "ABCDEF"},
        {"a named colour", rgb(0x46, 0x82, 0xB4), ColourFormat::Name, "steelblue"},
        {"near a named colour", rgb(0x46, 0x82, 0xB5), ColourFormat::Name, "\u2248 steelblue"},
        {"of two names for one colour, the first", rgb(0, 255, 255), ColourFormat::Name, "aqua"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ColourText(c.colour, c.format), c.text);
    }
}

struct Published {
    const char* source;
    colour::Rgb srgb;
    // One tolerance serves all three figures, so it has to suit the least exact of them.
    double L, a, b, tolerance;
};

void expectNear(const colour::Lab& got, const Published& p) {
    SCOPED_TRACE(p.source);
    EXPECT_NEAR(got.L, p.L, p.tolerance);
    EXPECT_NEAR(got.a, p.a, p.tolerance);
    EXPECT_NEAR(got.b, p.b, p.tolerance);
}

// CSS Color 4's own test suite states colours both ways; its Lab values were worked out with
// the earlier, rounded matrices of CSS Color 4, a hundredth away from today's.
TEST(ColourNotations, CieLabMatchesCssColour4sPublishedValues) {
    // 0.005 is half the last place of a figure with two decimals, 0.015 leaves room for the
    // earlier matrices, and 0.05 goes with colours given as rounded percentages. White must be
    // exact but for rounding in the arithmetic.
    const Published kValues[] = {
        {"#7654CD, CSS Color 4's example", {0x76 / 255.0, 0x54 / 255.0, 0xCD / 255.0}, 44.36, 36.05, -58.99, 0.005},
        {"#008000, lab-001", {0, 128 / 255.0, 0}, 46.2775, -47.5621, 48.5837, 0.015},
        {"lab(50 50 0) as rgb(75.62%, 30.45%, 47.56%), lab-004", {0.7562, 0.3045, 0.4756}, 50, 50, 0, 0.05},
        {"lab(70 0 70) as rgb(76.62%, 66.36%, 5.58%), lab-006", {0.7662, 0.6636, 0.0558}, 70, 0, 70, 0.05},
        {"white", {1, 1, 1}, 100, 0, 0, 1e-9},
    };
    for (const Published& p : kValues) expectNear(colour::CieLabOf(p.srgb), p);
}

TEST(ColourNotations, OklabMatchesOttossonsAndCssColour4sPublishedValues) {
    // Ottosson's table gives XYZ (D65); CSS Color 4's matrix takes it to linear sRGB, which
    // may lie outside sRGB and so below zero.
    const auto fromXyz = [](double x, double y, double z) {
        // The point X, (1, 0, 0), gives red 3.241 and green -0.969. EncodedOf and OklabOf must
        // carry such values through without cutting them to the range 0 to 1, or the rows for X, Y
        // and Z miss their figures.
        const double r = 12831.0 / 3959 * x - 329.0 / 214 * y - 1974.0 / 3959 * z;
        const double g = -851781.0 / 878810 * x + 1648619.0 / 878810 * y + 36519.0 / 878810 * z;
        const double b = 705.0 / 12673 * x - 2585.0 / 12673 * y + 705.0 / 667 * z;
        return colour::Rgb{colour::EncodedOf(r), colour::EncodedOf(g), colour::EncodedOf(b)};
    };
    // The last row turns chroma and hue into a and b: 0.15 at 160 degrees is a = -0.141 and b =
    // 0.051. Ottosson's figures have three decimals, which the wider 0.002 allows for.
    const Published kValues[] = {
        {"Ottosson: D65's white", fromXyz(0.950, 1.000, 1.089), 1.000, 0.000, 0.000, 0.002},
        {"Ottosson: X", fromXyz(1, 0, 0), 0.450, 1.236, -0.019, 0.002},
        {"Ottosson: Y", fromXyz(0, 1, 0), 0.922, -0.671, 0.263, 0.002},
        {"Ottosson: Z", fromXyz(0, 0, 1), 0.153, -1.415, -0.449, 0.002},
        {"#008000, oklab-001", {0, 128 / 255.0, 0}, 0.51975, -0.1403, 0.10768, 0.0001},
        {"oklch(50% 0.2 0) as rgb(70.492% 2.351% 37.073%), oklch-004", {0.70492, 0.02351, 0.37073}, 0.5, 0.2, 0, 0.0001},
        {"oklch(80% 0.15 160) as rgb(32.022% 85.805% 61.147%), oklch-006", {0.32022, 0.85805, 0.61147}, 0.8,
         0.15 * std::cos(160 * std::numbers::pi / 180), 0.15 * std::sin(160 * std::numbers::pi / 180), 0.0001},
    };
    for (const Published& p : kValues) expectNear(colour::OklabOf(p.srgb), p);
}

// What a notation says read back: the figures of the text are those of the colour, to the
// half of the text's last place, and the texts of the channels give the bytes again.
TEST(ColourNotations, TheTextsReadBack) {
    // 16 * 6 * 18 = 1728 colours, with 0 and 255 reached in each channel. The three steps share no
    // other value, so the greys in the grid are black and white.
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 15) {
                const forms::Colour c = rgb(r, g, b);
                SCOPED_TRACE(ColourText(c, ColourFormat::Hex));
                const colour::Rgb srgb = colour::RgbOfBytes(r, g, b);
                const colour::Lab ok = colour::OklabOf(srgb), lab = colour::CieLabOf(srgb);
                // The conversion of a grey may leave tiny remainders in a and b, while its text
                // says 0 and has no hue, so greys are held against 0 and not against the
                // conversion.
                const bool grey = r == g && g == b;
                double L, x, y;
                // Room for the 15 characters that %15[^)] may read and the closing zero.
                char hue[16];
                ASSERT_EQ(std::sscanf(ColourText(c, ColourFormat::Oklab).c_str(), "oklab(%lf%% %lf %lf)", &L, &x, &y), 3);
                // The text has one decimal of a percent, so it may be off by 0.05%, which is
                // 0.0005; 1e-9 covers floating-point error.
                EXPECT_NEAR(L / 100, ok.L, 0.0005 + 1e-9);
                EXPECT_NEAR(x, grey ? 0 : ok.a, 0.0005 + 1e-9);
                EXPECT_NEAR(y, grey ? 0 : ok.b, 0.0005 + 1e-9);
                // The hue is read as characters up to the bracket, since it may be a word and not
                // a number.
                ASSERT_EQ(std::sscanf(ColourText(c, ColourFormat::Oklch).c_str(), "oklch(%lf%% %lf %15[^)])", &L, &x, hue), 3);
                EXPECT_NEAR(std::hypot(ok.a, ok.b), grey ? 0 : x, 0.0005 + 1e-9);
                // std::remainder brings the difference into -180 to 180, so angles a full turn
                // apart agree: -10 from atan2 against 350 in the text differ by -360, which
                // becomes 0. Plain subtraction would fail wherever b is negative.
                if (grey) EXPECT_STREQ(hue, "none");
                else EXPECT_NEAR(std::remainder(std::atan2(ok.b, ok.a) * 180 / std::numbers::pi - std::stod(hue), 360), 0, 0.005 + 1e-9);
                ASSERT_EQ(std::sscanf(ColourText(c, ColourFormat::Lab).c_str(), "lab(%lf %lf %lf)", &L, &x, &y), 3);
                // Two decimals here, so half the last place is 0.005.
                EXPECT_NEAR(L, lab.L, 0.005 + 1e-9);
                EXPECT_NEAR(x, grey ? 0 : lab.a, 0.005 + 1e-9);
                EXPECT_NEAR(y, grey ? 0 : lab.b, 0.005 + 1e-9);
                ASSERT_EQ(std::sscanf(ColourText(c, ColourFormat::Lch).c_str(), "lch(%lf %lf %15[^)])", &L, &x, hue), 3);
                EXPECT_NEAR(std::hypot(lab.a, lab.b), grey ? 0 : x, 0.005 + 1e-9);

                // Three decimals are enough to find a byte again: an error of 0.0005 is 0.13 of a
                // step, and 0.102 * 255 = 26.01 rounds to 26.
                const auto byte = [](double fraction) { return static_cast<int>(std::lround(fraction * 255)); };
                ASSERT_EQ(std::sscanf(ColourText(c, ColourFormat::Fractions).c_str(), "%lf, %lf, %lf", &L, &x, &y), 3);
                EXPECT_EQ(rgb(byte(L), byte(x), byte(y)), c);
                unsigned hex = 0;
                // %x reads capitals and small letters alike, so the case of the letters is checked
                // only by the table of known texts.
                ASSERT_EQ(std::sscanf(ColourText(c, ColourFormat::HexLower).c_str(), "#%6x", &hex), 1);
                EXPECT_EQ(rgb(hex >> 16, (hex >> 8) & 0xFF, hex & 0xFF), c);
                ASSERT_EQ(std::sscanf(ColourText(c, ColourFormat::HexBare).c_str(), "%6x", &hex), 1);
                EXPECT_EQ(rgb(hex >> 16, (hex >> 8) & 0xFF, hex & 0xFF), c);
            }
}

TEST(CssNames, EveryNameIsItsOwnNearestAndOthersAreMarkedNear) {
    EXPECT_EQ(colour::CssNamedColours().size(), 148u);
    for (const colour::NamedColour& n : colour::CssNamedColours()) {
        const int r = static_cast<int>(n.rgb >> 16), g = static_cast<int>((n.rgb >> 8) & 0xFF), b = static_cast<int>(n.rgb & 0xFF);
        const colour::NearestName found = colour::NearestCssName(r, g, b);
        EXPECT_TRUE(found.exact) << n.name;
        // Of the names that share a colour (aqua and cyan), the first stands for them all.
        for (const colour::NamedColour& m : colour::CssNamedColours())
            if (m.rgb == n.rgb) {
                // The loop stops at the first entry of this colour, so when `n` is cyan the name
                // expected is aqua.
                EXPECT_EQ(found.name, m.name);
                break;
            }
    }
    struct Case {
        int r, g, b;
        const char* name;
    };
    // Neighbours a byte away, and colours far from any name, by Oklab's distance: a dark
    // blue-grey is nearer midnightblue than black or navy, as the eye sees it.
    const Case kNear[] = {
        {0xFE, 0, 0, "red"}, {0x46, 0x82, 0xB5, "steelblue"}, {1, 1, 1, "black"}, {26, 43, 60, "midnightblue"},
        {0x80, 0x80, 0x81, "gray"}, {0x66, 0x33, 0x98, "rebeccapurple"},
    };
    for (const Case& c : kNear) {
        const colour::NearestName found = colour::NearestCssName(c.r, c.g, c.b);
        EXPECT_EQ(found.name, c.name);
        // A single step in one channel is enough to lose `exact`: 0xFE0000 is near red, not red.
        EXPECT_FALSE(found.exact) << c.name;
    }
}

}  // namespace
