/*
 * Checks the contrast ratio of two colours, the line of text that reports it and the levels it
 * reaches, then the conversion between a channel's value and its light. The pairs are chosen close
 * to the limits, where a small error in the curve or the weights would change the level.
 */
#include <gtest/gtest.h>

#include "details/linear_light.h"
#include "details/wcag_contrast.h"

using forms::rgb;

namespace {

// The top part is not masked, so `v` must not exceed 0xFFFFFF. 0x1A2B3C gives 0x1A, 0x2B and 0x3C.
forms::Colour hex(uint32_t v) { return rgb(v >> 16, (v >> 8) & 0xFF, v & 0xFF); }

}  // namespace

TEST(WcagContrast, RatiosAndLevelsOfKnownPairs) {
    struct Case {
        const char* why;
        uint32_t text, background;
        const char* line;
        // WCAG's limits are 4.5 for AA and 7 for AAA on normal text, 3 and 4.5 on large text, and
        // 3 for non-text parts. So 4.47 passes just the two limits of 3, while 4.54 passes all but
        // the 7.
        ContrastLevels levels;
    };
    const Case kCases[] = {
        {"the widest pair WCAG names, 21:1", 0x000000, 0xFFFFFF, "#000000 on #FFFFFF: 21.00:1, AAA", {true, true, true, true, true}},
        {"a colour on itself, 1:1", 0xFFFFFF, 0xFFFFFF, "#FFFFFF on #FFFFFF: 1.00:1, Fail", {false, false, false, false, false}},
        {"grey 77 falls just short of AA", 0x777777, 0xFFFFFF, "#777777 on #FFFFFF: 4.47:1, AA Large", {false, false, true, false, true}},
        {"grey 76 is the lightest that reaches AA", 0x767676, 0xFFFFFF, "#767676 on #FFFFFF: 4.54:1, AA", {true, false, true, true, true}},
        {"grey 59 just reaches AAA", 0x595959, 0xFFFFFF, "#595959 on #FFFFFF: 7.00:1, AAA", {true, true, true, true, true}},
        {"pure red on white, just under 4:1", 0xFF0000, 0xFFFFFF, "#FF0000 on #FFFFFF: 3.99:1, AA Large", {false, false, true, false, true}},
        {"grey 94 just reaches 3:1", 0x949494, 0xFFFFFF, "#949494 on #FFFFFF: 3.03:1, AA Large", {false, false, true, false, true}},
        {"grey 95 just misses 3:1", 0x959595, 0xFFFFFF, "#959595 on #FFFFFF: 2.99:1, Fail", {false, false, false, false, false}},
        {"the order does not change the ratio", 0xFFFFFF, 0x1A2B3C, "#FFFFFF on #1A2B3C: 14.43:1, AAA", {true, true, true, true, true}},
        {"green weighs most in the luminance", 0x00FF00, 0x000000, "#00FF00 on #000000: 15.30:1, AAA", {true, true, true, true, true}},
        {"blue weighs least", 0x0000FF, 0xFFFFFF, "#0000FF on #FFFFFF: 8.59:1, AAA", {true, true, true, true, true}},
        {"near-black on black, below the curve's linear end", 0x0A0A0A, 0x000000, "#0A0A0A on #000000: 1.06:1, Fail", {false, false, false, false, false}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ContrastLine(hex(c.text), hex(c.background)), c.line);
        // The levels come from the full ratio, not from the two decimals in the line.
        const ContrastLevels l = LevelsOf(ContrastRatio(hex(c.text), hex(c.background)));
        EXPECT_EQ(l.aaNormal, c.levels.aaNormal);
        EXPECT_EQ(l.aaaNormal, c.levels.aaaNormal);
        EXPECT_EQ(l.aaLarge, c.levels.aaLarge);
        EXPECT_EQ(l.aaaLarge, c.levels.aaaLarge);
        EXPECT_EQ(l.nonText, c.levels.nonText);
    }
}

TEST(WcagContrast, TheShownRatioIsCutSoThatItNeverPassesALevelThePairFails) {
    // Rounding would show 4.50 here, beside a pair that fails AA; likewise 6.999 would show as
    // 7.00.
    EXPECT_EQ(RatioText(4.4999), "4.49:1");
    EXPECT_FALSE(LevelsOf(4.4999).aaNormal);
    EXPECT_EQ(RatioText(4.5), "4.50:1");
    EXPECT_TRUE(LevelsOf(4.5).aaNormal);
    EXPECT_EQ(RatioText(6.999), "6.99:1");
}

TEST(LinearLight, EveryValueComesBackFromItsLight) {
    // Covers all 256 values a channel can have, so no two of them may fall together on the way
    // there and back.
    for (uint32_t v = 0; v < 256; ++v) EXPECT_EQ(EncodedOf(LinearOf(v)), v) << v;
    EXPECT_DOUBLE_EQ(LinearOf(0), 0.0);
    EXPECT_DOUBLE_EQ(LinearOf(255), 1.0);
    // Half the light of white is far above half its value.
    EXPECT_EQ(EncodedOf((LinearOf(0) + LinearOf(255)) / 2), 188u);
}
