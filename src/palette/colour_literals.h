// Colours written in a text, as a style sheet or a note holds them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "forms/colour.h"

// A colour written in a text, and where it stands.
struct ColourLiteral {
    forms::Colour colour = 0;
    size_t start = 0;
    size_t length = 0;
};

// The colours written in the text, in order, at most `limit` of them: "#rgb", "#rgba",
// "#rrggbb", "#rrggbbaa" (the opacity dropped), and "rgb()" or "rgba()" of numbers from 0 to
// 255 or percentages, apart by commas or spaces ("rgb(26, 43, 60)", "rgb(10% 20% 30% / 50%)"),
// each read as a pasted colour is.
// A '#' right after a letter, a digit or '&' starts none: "C#", "&#123;".
std::vector<ColourLiteral> FindColourLiterals(std::string_view text, size_t limit);
