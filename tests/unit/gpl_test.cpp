/*
 * Checks the reading and writing of GIMP palette files. ReadGpl turns text into a palette together
 * with the lines it could not read, ReadProblemText makes a message of those, and GplText writes a
 * palette back as text. The tests go from small hand-written files over text that is refused,
 * noise and very long files to a file GIMP saved, which must match byte for byte, and end with
 * palettes written and read back.
 */
#include "palette/gpl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "palette/palette.h"

using forms::rgb;
using namespace std::string_literals;

namespace {

// Reads in binary mode so that the bytes compared with GplText are those on disk. A file that
// cannot be opened gives an empty string, which the caller has to check for, or a missing file
// would look like bad content.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps the order of read.bad and drops the reasons, so the table below can state just line
// numbers; the wording has a test of its own.
std::vector<size_t> badLineNumbers(const PaletteRead& read) {
    std::vector<size_t> lines;
    for (const BadLine& b : read.bad) lines.push_back(b.line);
    return lines;
}

// What tests/unit/palettes/written_by_gimp.gpl holds, the file GIMP 2.10 saved when
// script-fu made this palette.
const Palette kFromGimp{"From GIMP",
                        4,
                        {{rgb(255, 128, 0), "Orange"},
                         {rgb(26, 43, 60), "Caf\xC3\xA9 \xE7\xB4\x85"},
                         {rgb(0, 0, 0), ""},
                         {rgb(9, 8, 7), "two  spaces"}}};

}  // namespace

TEST(Gpl, ReadsWhatGimpInkscapeAndPeopleWrite) {
    struct Case {
        const char* why;
        std::string text;
        Palette palette;
        std::vector<size_t> badLines;
    };
    const Case kCases[] = {
        {"GIMP's own style: %3d columns, a tab before the name",
         "GIMP Palette\nName: P\nColumns: 2\n#\n255 128   0\tOrange\n  0   0   0\tBlack\n",
         {"P", 2, {{rgb(255, 128, 0), "Orange"}, {rgb(0, 0, 0), "Black"}}}, {}},
        {"tabs between the values, spaces before the name",
         "GIMP Palette\nName: P\n1\t2\t3   Deep blue\n",
         {"P", 0, {{rgb(1, 2, 3), "Deep blue"}}}, {}},
        {"colours without names, one with blanks after its values",
         "GIMP Palette\n10 20 30\n40 50 60 \t\n",
         {"", 0, {{rgb(10, 20, 30), ""}, {rgb(40, 50, 60), ""}}}, {}},
        {"comments and blank lines anywhere, an indented comment too",
         "GIMP Palette\n# made by hand\nName: P\n\n#\n  # indented\n1 2 3 One\n\n# end\n",
         {"P", 0, {{rgb(1, 2, 3), "One"}}}, {}},
        {"Windows line ends, and a last line without one",
         "GIMP Palette\r\nName: P\r\nColumns: 3\r\n1 2 3\tOne\r\n4 5 6\tTwo",
         {"P", 3, {{rgb(1, 2, 3), "One"}, {rgb(4, 5, 6), "Two"}}}, {}},
        {"old Mac line ends",
         "GIMP Palette\rName: P\r1 2 3\tOne\r",
         {"P", 0, {{rgb(1, 2, 3), "One"}}}, {}},
        {"a UTF-8 byte-order mark before the header; UTF-8 names kept",
         "\xEF\xBB\xBFGIMP Palette\nName: Caf\xC3\xA9\n1 2 3\t\xE7\xB4\x85\xE8\x89\xB2\n",
         {"Caf\xC3\xA9", 0, {{rgb(1, 2, 3), "\xE7\xB4\x85\xE8\x89\xB2"}}}, {}},
        {"names that are no UTF-8 read as Windows-1252",
         "GIMP Palette\nName: Caf\xE9\n1 2 3\tCr\xE8me\n",
         {"Caf\xC3\xA9", 0, {{rgb(1, 2, 3), "Cr\xC3\xA8me"}}}, {}},
        {"control characters in names become spaces, and the ends are trimmed",
         "GIMP Palette\nName: \x1B[31mRed\x07\n1 2 3\tA\x01" "B\xC2\x85" "C\x7F\n",
         {"[31mRed", 0, {{rgb(1, 2, 3), "A B C"}}}, {}},
        {"Name: and Columns: after the first colour are the names of colours that failed",
         "GIMP Palette\n1 2 3 One\nName: Late\nColumns: 9\n",
         {"", 0, {{rgb(1, 2, 3), "One"}}}, {3, 4}},
        {"bad lines are told and left out; the others are read",
         "GIMP Palette\nName: P\n1 2 3 Good\n256 0 0 Too red\n1 2\n-1 0 0 Negative\nx y z\n4 5 6 Also good\n1.5 2 3 Half\n",
         {"P", 0, {{rgb(1, 2, 3), "Good"}, {rgb(4, 5, 6), "Also good"}}}, {4, 5, 6, 7, 9}},
        {"columns out of GIMP's range are told and taken as 0",
         "GIMP Palette\nColumns: 257\n1 2 3\n",
         {"", 0, {{rgb(1, 2, 3), ""}}}, {2}},
        {"a header alone is an empty palette", "GIMP Palette\n", {"", 0, {}}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const PaletteRead read = ReadGpl(c.text);
        ASSERT_TRUE(read.palette);
        EXPECT_EQ(*read.palette, c.palette);
        EXPECT_EQ(badLineNumbers(read), c.badLines);
        // badCount counts every bad line while bad holds only the first kBadLinesKept, so the two
        // can differ in longer files; these rows stay below that limit.
        EXPECT_EQ(read.badCount, c.badLines.size());
        EXPECT_EQ(read.whole(), c.badLines.empty());
    }
}

TEST(Gpl, RefusesTextThatIsNoGimpPalette) {
    // A blank line before the header is enough for a refusal, and so is a header one letter short.
    // The s suffix on the last row keeps its zero bytes; as a plain literal the text would end at
    // the first of them.
    const std::string kCases[] = {
        "",
        "JASC-PAL\n0100\n2\n",
        "GIMP Palett\n1 2 3\n",
        "\n GIMP Palette\n",
        "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s,
    };
    for (const std::string& text : kCases) {
        SCOPED_TRACE(text);
        const PaletteRead read = ReadGpl(text);
        EXPECT_FALSE(read.palette);
        // A refusal is told as one bad line, number 1, even for the empty text. The assertion
        // guards the index below.
        ASSERT_EQ(read.bad.size(), 1u);
        EXPECT_EQ(read.bad[0].line, 1u);
    }
}

TEST(Gpl, BinaryDataAfterTheHeaderKeepsWhatReadsAndCountsTheRest) {
    std::string text = "GIMP Palette\n1 2 3 First\n";
    // A fixed seed and unsigned wrap-around give the same noise on each run, so a failure can be
    // repeated. The top byte is taken because the low bits of such a generator repeat after a
    // short cycle.
    uint32_t noise = 12345;
    for (int i = 0; i < 20000; ++i) {
        noise = noise * 1103515245 + 12345;
        text += static_cast<char>(noise >> 24);
    }
    // The leading line end closes whatever line the noise left open; without it the last colour
    // would be part of that line.
    text += "\n4 5 6 Last\n";
    const PaletteRead read = ReadGpl(text);
    ASSERT_TRUE(read.palette);
    EXPECT_EQ(read.palette->colours.front(), (PaletteColour{rgb(1, 2, 3), "First"}));
    EXPECT_EQ(read.palette->colours.back(), (PaletteColour{rgb(4, 5, 6), "Last"}));
    EXPECT_GT(read.badCount, kBadLinesKept);
    EXPECT_EQ(read.bad.size(), kBadLinesKept);
    // The message stays readable: no control character of the data reaches it.
    const std::string message = ReadProblemText("noise.gpl", read);
    // The cast matters where char is signed: bytes of UTF-8 above 0x7F would be negative there and
    // count as control characters.
    for (const char c : message) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << message;
    EXPECT_NE(message.find("and " + std::to_string(read.badCount - kBadLinesKept) + " more"), std::string::npos);
}

TEST(Gpl, ReadsAHundredThousandColoursAndCutsShortBeyond) {
    std::string text = "GIMP Palette\nName: Many\n";
    // The <= writes one colour more than the limit, enough to set cutShort. Red and green count up
    // in base 256, so neighbouring colours differ: number 99999 gives red 159 and green 134.
    for (size_t i = 0; i <= kMaxPaletteColours; ++i)
        text += std::to_string(i % 256) + " " + std::to_string(i / 256 % 256) + " 7\tc" + std::to_string(i) + "\n";
    const PaletteRead over = ReadGpl(text);
    ASSERT_TRUE(over.palette);
    EXPECT_TRUE(over.cutShort);
    EXPECT_FALSE(over.whole());
    EXPECT_EQ(over.palette->colours.size(), kMaxPaletteColours);
    EXPECT_NE(ReadProblemText("many.gpl", over).find("only the first 100000"), std::string::npos);

    // The search starts before the final line end, so it finds the one ahead of the last line; the
    // + 1 keeps that one. The text then holds exactly kMaxPaletteColours colours, which must not
    // count as cut short.
    text.erase(text.rfind('\n', text.size() - 2) + 1);  // the last colour out
    const PaletteRead exact = ReadGpl(text);
    ASSERT_TRUE(exact.whole());
    EXPECT_EQ(exact.palette->colours.size(), kMaxPaletteColours);
    EXPECT_EQ(exact.palette->colours.back(), (PaletteColour{rgb(99999 % 256, 99999 / 256 % 256, 7), "c99999"}));
}

TEST(Gpl, ReportsEachBadLineByNumberAndReason) {
    const PaletteRead read = ReadGpl("GIMP Palette\n1 2\n300 0 0\nred 0 0\n");
    // Each line is told with one reason, naming the channel and, where there is one, the text
    // found in its place.
    EXPECT_EQ(ReadProblemText("/p/x.gpl", read),
              "/p/x.gpl has 3 lines that could not be read:\n"
              "line 2: the blue value is missing\n"
              "line 3: the red value \"300\" is not within 0 to 255\n"
              "line 4: the red value \"red\" is no whole number\n"
              "The colours that could be read are shown; the file is left as it is.");
    // A palette read whole gives an empty message, so emptiness can stand for "nothing to tell".
    EXPECT_EQ(ReadProblemText("/p/x.gpl", ReadGpl("GIMP Palette\n1 2 3\n")), "");
}

TEST(Gpl, ReadsAndWritesAsGimpDoes) {
    // LENTIX_TEST_PALETTES must be defined as a string literal, since it is joined to the file
    // name at compile time.
    const std::string golden = fileText(LENTIX_TEST_PALETTES "/written_by_gimp.gpl");
    ASSERT_FALSE(golden.empty());
    const PaletteRead read = ReadGpl(golden);
    ASSERT_TRUE(read.whole());
    EXPECT_EQ(*read.palette, kFromGimp);
    // Compared as bytes, so a change in padding, tabs or header lines shows up here even if
    // ReadGpl would still accept the result.
    EXPECT_EQ(GplText(kFromGimp), golden);
}

TEST(Gpl, WhatItWritesReadsBackTheSame) {
    // The names are chosen to upset a format made of lines: a tab or line end inside a name,
    // blanks at its ends, and a # that follows the values and so must not start a comment. 256 is
    // the largest column count accepted; 257 is told as a bad line above.
    const Palette kCases[] = {
        kFromGimp,
        {"Empty", 0, {}},
        {"Unnamed colours", 16, {{rgb(0, 0, 0), ""}, {rgb(255, 255, 255), ""}}},
        {"Names with tabs\tand\nline ends", 0, {{rgb(1, 2, 3), "a\tb\r\nc"}}},
        {"  Blanks  ", 256, {{rgb(9, 8, 7), "  # not a comment  "}}},
    };
    for (const Palette& p : kCases) {
        SCOPED_TRACE(p.name);
        const std::string text = GplText(p);
        const PaletteRead read = ReadGpl(text);
        ASSERT_TRUE(read.whole());
        // What comes back is the palette with its names cleaned, and writes the same text.
        EXPECT_EQ(read.palette->colours.size(), p.colours.size());
        // The palettes themselves may differ, as "a\tb\r\nc" cannot come back unchanged from one
        // line. Writing the cleaned palette again must change nothing more.
        EXPECT_EQ(GplText(*read.palette), text);
        for (size_t i = 0; i < p.colours.size(); ++i) EXPECT_EQ(read.palette->colours[i].colour, p.colours[i].colour);
    }
}
