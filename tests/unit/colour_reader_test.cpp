#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "colour/colour_reader.h"
#include "picker/colour_formats.h"

using colour::ReadColour;

namespace {

// The notations a person pastes, with the colour each stands for.
TEST(ColourReader, ReadsEveryNotation) {
    struct Case {
        const char* text;
        uint32_t rgb;
    };
    const Case kCases[] = {
        {"#1A2B3C", 0x1A2B3C},
        {"1a2b3c", 0x1A2B3C},
        {"#abc", 0xAABBCC},
        {"#abc8", 0xAABBCC},
        {"#1A2B3C80", 0x1A2B3C},
        {"  \t#1a2b3c\n", 0x1A2B3C},
        {"0x1A2B3C", 0x1A2B3C},
        {"0X1a2b3c", 0x1A2B3C},
        {"&H003C2B1A&", 0x1A2B3C},
        {"&H003C2B1A", 0x1A2B3C},
        {"rgb(26, 43, 60)", 0x1A2B3C},
        {"RGB(26 43 60)", 0x1A2B3C},
        {"rgba(26, 43, 60, 0.5)", 0x1A2B3C},
        {"rgb(26 43 60 / 50%)", 0x1A2B3C},
        {"rgb(100% 0% 50%)", 0xFF0080},
        {"rgb(300, -20, none)", 0xFF0000},
        {"rgb(29 164 192)", 0x1DA4C0},
        {"26, 43, 60", 0x1A2B3C},
        {"26 43 60", 0x1A2B3C},
        {"0.102, 0.169, 0.235", 0x1A2B3C},
        {"1.0, 0, 0", 0xFF0000},
        {"1, 1, 1", 0x010101},
        {"hsl(120deg 100% 25%)", 0x008000},
        {"hsl(120, 100%, 25%)", 0x008000},
        {"hsla(0.5turn, 100%, 50%, 0.3)", 0x00FFFF},
        {"hsl(-120 100% 50%)", 0x0000FF},
        {"hsl(none 0% 50%)", 0x808080},
        {"hsv(210, 57%, 24%)", 0x1A2C3D},
        {"hsv(0, 100%, 100%)", 0xFF0000},
        {"cmyk(0%, 100%, 100%, 0%)", 0xFF0000},
        {"cmyk(57%, 28%, 0%, 76%)", 0x1A2C3D},
        {"oklch(62.8% 0.258 29.23)", 0xFF0000},
        {"oklab(62.8% 0.225 0.126)", 0xFF0000},
        {"lab(54.29 80.8 69.89)", 0xFF0000},
        {"lch(54.29 106.84 40.86)", 0xFF0000},
        {"lab(44.36 36.05 -58.99)", 0x7654CD},
        {"lch(44.36 69.13 301.43)", 0x7654CD},
        {"lch(100 0 none)", 0xFFFFFF},
        {"oklch(100% 0 none)", 0xFFFFFF},
        {"oklab(0% 0 0)", 0x000000},
        // CSS Color 4's own examples.
        {"lab(29.2345% 39.3825 20.0664)", 0x7D2329},
        {"lch(52.2345% 72.2 56.2)", 0xC65D06},
        {"oklch(40.101% 0.12332 21.555)", 0x7D2329},
        {"oklab(59.686% 0.1009 0.1192)", 0xC65D07},
        {"oklch(0.40101 0.12332 21.555)", 0x7D2329},
        // Beyond sRGB, clipped to it.
        {"lab(50 200 0)", 0xFF0085},
        {"oklch(70% 0.4 145)", 0x00D200},
        {"SteelBlue", 0x4682B4},
        {"rebeccapurple", 0x663399},
        {"\u2248 darkslategray", 0x2F4F4F},
    };
    for (const Case& c : kCases) {
        const auto read = ReadColour(c.text);
        ASSERT_TRUE(read.rgb) << c.text << ": " << read.reason;
        EXPECT_EQ(*read.rgb, c.rgb) << c.text << " read as " << std::hex << *read.rgb;
    }
}

// Texts that are no colour, each with its reason: one line, short, and no echo of the text.
TEST(ColourReader, SaysWhyATextIsNoColour) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case kCases[] = {
        {"", "Type or paste a colour."},
        {"   ", "Type or paste a colour."},
        {"#12345", "A hex colour has 3, 4, 6 or 8 digits."},
        {"#ggg", "A hex colour holds only the digits 0-9 and A-F."},
        {"#", "A hex colour holds only the digits 0-9 and A-F."},
        {"0x12345", "A colour as 0xRRGGBB has 6 hex digits after 0x."},
        {"&H113C2B1A&", "A colour as &H00BBGGRR& has 6 hex digits after &H00."},
        {"rgb(1, 2)", "rgb() takes 3 values."},
        {"cmyk(1%, 2%, 3%)", "cmyk() takes 4 values."},
        {"rgb(1, 2 3)", "The values of rgb() are numbers apart by commas or spaces."},
        {"rgb(1 2, 3)", "The values of rgb() are numbers apart by commas or spaces."},
        {"rgb(1,,2,3)", "The values of rgb() are numbers apart by commas or spaces."},
        {"rgb(1 2 3 / 4 / 5)", "The values of rgb() are numbers apart by commas or spaces."},
        {"rgb(inf 2 3)", "The values of rgb() are numbers apart by commas or spaces."},
        {"rgb(1e2 2 3)", "The value 1 of rgb() has a unit it cannot take."},
        {"rgb(1px 2 3)", "The value 1 of rgb() has a unit it cannot take."},
        {"hsl(10 20deg 30%)", "The value 2 of hsl() has a unit it cannot take."},
        {"rgb(1 2 3", "A colour function ends with ')'."},
        {"color(srgb 1 0 0)", "No colour is written with that function."},
        {"\x1b[31mred(1 2 3)", "No colour is written with that function."},
        {"\u2248 notacolour", "No colour has that name."},
        {"blurple", "This is no colour Lentix reads."},
        {"1, 2", "This is no colour Lentix reads."},
        {"1, 2, 3, 4", "This is no colour Lentix reads."},
        {"1%, 2, 3", "This is no colour Lentix reads."},
    };
    for (const Case& c : kCases) {
        const auto read = ReadColour(c.text);
        EXPECT_FALSE(read.rgb) << c.text;
        EXPECT_EQ(read.reason, c.reason) << c.text;
    }
    EXPECT_EQ(ReadColour(std::string(10'000, '1')).reason, "The text is too long for a colour.");
}

// Each format reads back what it writes, over a grid of colours: exactly where the text
// holds the bytes, within the rounding of its figures where it does not.
TEST(ColourReader, ReadsBackEveryFormat) {
    const auto tolerance = [](ColourFormat f) {
        switch (f) {
            case ColourFormat::Hsl:
            case ColourFormat::Hsv:
            case ColourFormat::Cmyk: return 3;
            // A thousandth of a or b moves a channel near black the most, where sRGB's curve
            // is steepest: a few steps there.
            case ColourFormat::Oklch: return 5;
            case ColourFormat::Oklab: return 7;
            case ColourFormat::Lch: return 1;
            default: return 0;
        }
    };
    for (const ColourFormatEntry& e : ColourFormats()) {
        // The custom format is the user's own text, and the name only the nearest name.
        if (e.format == ColourFormat::Custom || e.format == ColourFormat::Name) continue;
        int worst = 0;
        for (uint32_t r = 0; r < 256; r += 15)
            for (uint32_t g = 0; g < 256; g += 17)
                for (uint32_t b = 0; b < 256; b += 51) {
                    const std::string text = ColourText(forms::rgb(r, g, b), e.format);
                    const auto read = ReadColour(text);
                    ASSERT_TRUE(read.rgb) << e.name << ": " << text << ": " << read.reason;
                    const int off = std::max({std::abs(static_cast<int>(*read.rgb >> 16) - static_cast<int>(r)),
                                              std::abs(static_cast<int>(*read.rgb >> 8 & 0xFF) - static_cast<int>(g)),
                                              std::abs(static_cast<int>(*read.rgb & 0xFF) - static_cast<int>(b))});
                    EXPECT_LE(off, tolerance(e.format)) << e.name << ": " << text;
                    worst = std::max(worst, off);
                }
        RecordProperty(e.name, worst);
    }
}

// With all their digits the Lab and Oklab figures give the bytes back: the ways back are the
// inverses of the ways there, and only the printed rounding leaves the steps above.
TEST(ColourReader, ReadsTheFullFiguresBackExactly) {
    for (uint32_t r = 0; r < 256; r += 51)
        for (uint32_t g = 0; g < 256; g += 15)
            for (uint32_t b = 0; b < 256; b += 17) {
                const colour::Figures f = FiguresOfColour(forms::rgb(r, g, b));
                char text[200];
                const uint32_t want = r << 16 | g << 8 | b;
                std::snprintf(text, sizeof text, "oklab(%.9f %.9f %.9f)", f.oklab.L, f.oklab.a, f.oklab.b);
                EXPECT_EQ(ReadColour(text).rgb, want) << text;
                std::snprintf(text, sizeof text, "lch(%.9f %.9f %.9f)", f.lch.L, f.lch.C, f.lch.H);
                EXPECT_EQ(ReadColour(text).rgb, want) << text;
            }
}

// The name format writes a name, or the nearest one: either reads as the named colour,
// whose own name is the same text without the sign of nearness.
TEST(ColourReader, ReadsBackTheNames) {
    for (const forms::Colour c : {forms::rgb(70, 130, 180), forms::rgb(26, 43, 60), forms::rgb(1, 2, 3)}) {
        const std::string text = ColourText(c, ColourFormat::Name);
        const auto read = ReadColour(text);
        ASSERT_TRUE(read.rgb) << text;
        const forms::Colour named = forms::rgb(*read.rgb >> 16, *read.rgb >> 8 & 0xFF, *read.rgb & 0xFF);
        EXPECT_NE(text.find(ColourText(named, ColourFormat::Name)), std::string::npos) << text;
    }
}

}  // namespace
