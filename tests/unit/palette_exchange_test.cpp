/*
 * Checks the way of a palette out to CSS, JSON and plain text and back in again. The exports are
 * compared byte for byte, the search for colour literals is tested by itself, and the import is
 * tested on hand-written texts and then on the exports. An import takes the text and a name to
 * fall back on, and its result has to be checked for a palette before that is dereferenced. GPL
 * brings back names and colours, CSS brings back its identifiers as names, and for JSON and plain
 * text only the colours are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "palette/colour_literals.h"
#include "palette/gpl.h"
#include "palette/palette_export.h"
#include "palette/palette_import.h"
#include "picker/colour_formats.h"

using forms::rgb;

namespace {

const Palette kBrand{"Brand */ colours",
                     0,
                     {{rgb(204, 0, 0), "Brand Red"},
                      {rgb(0, 51, 102), "brand-red"},
                      {rgb(1, 2, 3), ""},
                      {rgb(255, 255, 255), "Caf\xC3\xA9 \"au\" \\lait\\"},
                      {rgb(16, 32, 48), "!!!"}}};

// Drops the names but keeps order and duplicates, for comparing with formats that don't bring the
// names back as they were.
std::vector<forms::Colour> coloursOf(const Palette& p) {
    std::vector<forms::Colour> colours;
    for (const PaletteColour& c : p.colours) colours.push_back(c.colour);
    return colours;
}

}  // namespace

TEST(PaletteExport, CssHasOneCustomPropertyForEachColourWithUniqueIdentifiers) {
    // "Brand Red" takes brand-red first, so the second colour gets the suffix -2. In the heading a
    // space parts "*" from "/", which keeps the comment open until its real end.
    EXPECT_EQ(PaletteCss(kBrand),
              "/* Brand * / colours */\n"
              ":root {\n"
              "  --brand-red: #cc0000;\n"
              "  --brand-red-2: #003366;\n"
              "  --colour-3: #010203;\n"
              "  --caf\xC3\xA9-au-lait: #ffffff;\n"
              "  --colour-5: #102030;\n"
              "}\n");
}

TEST(PaletteExport, CssIdentifiersKeepOnlyWhatCssAllows) {
    struct Case { const char* why; const char* name; const char* id; };
    // In "  a / b;{c}: " the run " / " becomes one dash, ";{" another, and the runs at both ends
    // vanish: a-b-c. Dashes already in a name are not merged, as my_colour--x shows. The literal
    // before "c" is split because \x1Bc would read c as one more hex digit.
    const Case kCases[] = {
        {"spaces and case", "Night Sky", "night-sky"},
        {"runs of other characters are one dash, none at the ends", "  a / b;{c}: ", "a-b-c"},
        {"digits may lead, as custom properties allow", "50% grey", "50-grey"},
        {"underscores and dashes stay", "my_colour--x", "my_colour--x"},
        {"what lies beyond ASCII stays", "\xE7\xB4\x85 red", "\xE7\xB4\x85-red"},
        {"control characters and line ends do not pass", "a\nb\x1B" "c", "a-b-c"},
        {"nothing left", "*** ", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CssIdentifier(c.name), c.id);
    }
}

TEST(PaletteExport, JsonEscapesNamesAndListsEachColour) {
    EXPECT_EQ(PaletteJson(kBrand),
              "[\n"
              "  {\"name\": \"Brand Red\", \"hex\": \"#cc0000\", \"rgb\": [204, 0, 0]},\n"
              "  {\"name\": \"brand-red\", \"hex\": \"#003366\", \"rgb\": [0, 51, 102]},\n"
              "  {\"name\": \"\", \"hex\": \"#010203\", \"rgb\": [1, 2, 3]},\n"
              "  {\"name\": \"Caf\xC3\xA9 \\\"au\\\" \\\\lait\\\\\", \"hex\": \"#ffffff\", \"rgb\": [255, 255, 255]},\n"
              "  {\"name\": \"!!!\", \"hex\": \"#102030\", \"rgb\": [16, 32, 48]}\n"
              "]\n");
    EXPECT_EQ(PaletteJson({"None", 0, {}}), "[]\n");
}

TEST(PaletteExport, TextIsEachColourInTheFormatGiven) {
    const auto asRgb = [](forms::Colour c) { return ColourText(c, ColourFormat::Rgb); };
    EXPECT_EQ(PaletteText(kBrand, asRgb),
              "rgb(204, 0, 0)\nrgb(0, 51, 102)\nrgb(1, 2, 3)\nrgb(255, 255, 255)\nrgb(16, 32, 48)\n");
}

TEST(ColourLiterals, FindsHexAndRgbLiteralsAndNothingThatOnlyLooksLikeThem) {
    struct Case { const char* why; const char* text; std::vector<forms::Colour> colours; };
    // A short literal doubles its digits, so #F0a is FF 00 AA, or 255, 0, 170. Percentages are
    // shares of 255: 10% is 25.5, rounded to 26, and 20% is 51. After the broken "rgb(1, 2, " the
    // search must go on inside it, or the #abc there would be lost.
    const Case kCases[] = {
        {"#rgb and #rrggbb in either case", "a { color: #F0a; background: #1A2b3C }", {rgb(255, 0, 170), rgb(26, 43, 60)}},
        {"the opacity of #rgba and #rrggbbaa is dropped", "#f008 #11223344", {rgb(255, 0, 0), rgb(17, 34, 51)}},
        {"five or seven digits, or a word, are no colour", "#12345 #1234567 #bad-idea #facet #fff_", {}},
        {"'#' after a word or '&' starts none", "C#123 &#123; x#fff", {}},
        {"rgb() with commas, spaces, percentages, an opacity",
         "rgb(26, 43, 60) RGB(26 43 60) rgba(26,43,60,0.5) rgb(10% 20% 100% / 50%) rgb( 1 , 2 , 3 )",
         {rgb(26, 43, 60), rgb(26, 43, 60), rgb(26, 43, 60), rgb(26, 51, 255), rgb(1, 2, 3)}},
        {"channels outside 0 to 255 are clamped, fractions rounded", "rgb(300, -5, 127.5)", {rgb(255, 0, 128)}},
        {"a function that is not closed or mixes separators is none",
         "rgb(1, 2, 3 rgb(1 2, 3) rgb(1, 2 3) rgb(a, b, c) orgb(1, 2, 3) rgb(1e2, 0, 0)", {}},
        {"a colour right after a broken one is found", "rgb(1, 2, #abc", {rgb(170, 187, 204)}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        std::vector<forms::Colour> found;
        for (const ColourLiteral& l : FindColourLiterals(c.text, 100)) found.push_back(l.colour);
        EXPECT_EQ(found, c.colours);
    }
    // The limit stops the search after two of three. The second literal starts at 5, after "#111"
    // and a space, and its length of 4 counts the '#'.
    const auto limited = FindColourLiterals("#111 #222 #333", 2);
    ASSERT_EQ(limited.size(), 2u);
    EXPECT_EQ(limited[1].start, 5u);
    EXPECT_EQ(limited[1].length, 4u);
}

TEST(PaletteImport, ReadsGplFilesAndTheColoursOfOtherTexts) {
    struct Case { const char* why; const char* text; Palette palette; };
    const Case kCases[] = {
        {"a .gpl file keeps its own name", "GIMP Palette\nName: Own\n1 2 3\tOne\n", {"Own", 0, {{rgb(1, 2, 3), "One"}}}},
        {"a .gpl file without a name takes the file's", "GIMP Palette\n1 2 3\n", {"file", 0, {{rgb(1, 2, 3), ""}}}},
        {"custom properties name their colours; other literals have no name",
         ":root {\n  --brand-red: #c00;\n  --night_sky : rgb(26, 43, 60);\n  border: 1px solid #fff;\n}\n",
         {"file", 0, {{rgb(204, 0, 0), "brand-red"}, {rgb(26, 43, 60), "night_sky"}, {rgb(255, 255, 255), ""}}}},
        {"a note of colours, one a line or several", "logo #123456\r\nalso #abc and rgb(1 2 3)\n",
         {"file", 0, {{rgb(18, 52, 86), ""}, {rgb(170, 187, 204), ""}, {rgb(1, 2, 3), ""}}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const PaletteRead read = ImportPalette(c.text, "file");
        ASSERT_TRUE(read.whole());
        EXPECT_EQ(*read.palette, c.palette);
    }
    // "#words" has no hex digit after the '#', so nothing is found; the result then has no
    // palette, and the message for the user is made from the file's name and that result.
    const PaletteRead none = ImportPalette("no colours here, only #words", "file");
    EXPECT_FALSE(none.palette);
    EXPECT_NE(ReadProblemText("notes.txt", none).find("holds no colour"), std::string::npos);
}

TEST(PaletteImport, ExportsComeBackAsTheyWent) {
    // GPL carries its own name, so the fallback "other" must not show in the result.
    const PaletteRead gpl = ImportPalette(GplText(kBrand), "other");
    ASSERT_TRUE(gpl.whole());
    EXPECT_EQ(*gpl.palette, (Palette{"Brand */ colours", 0, kBrand.colours}));

    const PaletteRead css = ImportPalette(PaletteCss(kBrand), "Brand");
    ASSERT_TRUE(css.whole());
    EXPECT_EQ(coloursOf(*css.palette), coloursOf(kBrand));
    std::vector<std::string> names;
    for (const PaletteColour& c : css.palette->colours) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"brand-red", "brand-red-2", "colour-3", "caf\xC3\xA9-au-lait", "colour-5"}));

    // JSON writes each colour twice, as "#cc0000" and as [204, 0, 0]. Only the first is a literal,
    // since the second has no rgb( before its numbers, so each colour comes back once.
    for (const std::string& text : {PaletteJson(kBrand), PaletteText(kBrand, [](forms::Colour c) {
                                        return ColourText(c, ColourFormat::Hex);
                                    })}) {
        SCOPED_TRACE(text);
        const PaletteRead read = ImportPalette(text, "Brand");
        ASSERT_TRUE(read.whole());
        EXPECT_EQ(coloursOf(*read.palette), coloursOf(kBrand));
    }
}

TEST(PaletteImport, ATextOfMoreColoursThanAPaletteHoldsIsCutShort) {
    std::string text;
    // The <= makes one colour more than the limit, the smallest text that has to be cut.
    for (size_t i = 0; i <= kMaxPaletteColours; ++i) text += "#abc\n";
    const PaletteRead read = ImportPalette(text, "many");
    ASSERT_TRUE(read.palette);
    EXPECT_TRUE(read.cutShort);
    EXPECT_EQ(read.palette->colours.size(), kMaxPaletteColours);
}
