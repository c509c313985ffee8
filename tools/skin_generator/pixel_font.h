// A 5x7 capital-letter font for the legends drawn into the skin pictures.
#pragma once

#include <array>
#include <string_view>

#include "canvas.h"

namespace pixel_font {

// Turns legend text into ink on an Image by looking each capital up in a table of row strings and
// setting a pixel, or two when bold, for each '#'. width() and draw() use the same advance of five
// columns, one more when bold, plus the spacing, so the two must change together and a caller has
// to give both the same bold and spacing. The table, kHeight and the literal 5 describe one glyph
// size and have to agree.
constexpr int kHeight = 7;

// One row per string, '#' marks ink; letters A to Z in order.
constexpr std::array<std::array<std::string_view, kHeight>, 26> kLetters{{
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},
    {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"},
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."},
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
}};

// Bold doubles every stroke one pixel to the right, so each letter takes one column more.
inline int width(std::string_view text, bool bold = false, int spacing = 1) {
    // Without this, an empty text would count -1 gaps and measure -spacing.
    if (text.empty()) return 0;
    const int n = static_cast<int>(text.size());
    // Gaps lie only between letters: "ZOOM" takes 4 * 5 + 3 = 23 pixels, or 4 * 6 + 3 = 27 in
    // bold.
    return n * (5 + (bold ? 1 : 0)) + (n - 1) * spacing;
}

// Draws capitals and spaces with the top-left corner at x, y.
inline void draw(Image& image, int x, int y, std::string_view text, Rgb c, bool bold = false, int spacing = 1) {
    for (char ch : text) {
        // Characters outside A to Z, such as spaces, digits and lowercase letters, draw nothing
        // but still advance x below; the check also keeps the table index within 0 to 25.
        if (ch >= 'A' && ch <= 'Z') {
            const auto& glyph = kLetters[static_cast<size_t>(ch - 'A')];
            for (int row = 0; row < kHeight; ++row)
                for (int col = 0; col < 5; ++col)
                    if (glyph[static_cast<size_t>(row)][static_cast<size_t>(col)] == '#') {
                        image.set(x + col, y + row, c);
                        // The copy of column 4 lands in a sixth column, at x + 5, which the wider
                        // bold advance makes room for.
                        if (bold) image.set(x + col + 1, y + row, c);
                    }
        }
        x += 5 + (bold ? 1 : 0) + spacing;
    }
}

}  // namespace pixel_font
