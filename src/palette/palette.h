// A palette: a named list of colours in the user's order, each with a name of its own, and
// what reading one from a file came to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "forms/colour.h"

struct PaletteColour {
    forms::Colour colour = 0;
    std::string name;  // may be empty
    bool operator==(const PaletteColour&) const = default;
};

struct Palette {
    std::string name;
    // How many columns a program that shows the palette lays it out in; 0 leaves it to it.
    int columns = 0;
    std::vector<PaletteColour> colours;
    bool operator==(const Palette&) const = default;
};

// A palette file is at most this large: 100 000 colours with long names fit, and a file
// that is no palette cannot fill the memory.
inline constexpr size_t kMaxPaletteBytes = size_t{16} << 20;
// The colours of one palette beyond this are not read.
inline constexpr size_t kMaxPaletteColours = 100000;

// A line of a file that could not be read, and why.
struct BadLine {
    size_t line = 0;  // from 1
    std::string reason;
};

// What a palette file's text came to.
struct PaletteRead {
    // Nothing when the text is no palette at all.
    std::optional<Palette> palette;
    // The first bad lines, in order, and how many there were in all.
    std::vector<BadLine> bad;
    size_t badCount = 0;
    // The text held more colours than kMaxPaletteColours; the first of them were read.
    bool cutShort = false;

    // Whether every line was read: a palette read with bad lines or cut short would lose
    // what was not read if it were written back.
    bool whole() const { return palette && badCount == 0 && !cutShort; }
    void addBad(size_t line, std::string reason);
};

// How many bad lines a PaletteRead keeps; the rest are only counted.
inline constexpr size_t kBadLinesKept = 10;

// The sentence that tells the user what was wrong with the file named `file`, naming its
// bad lines; empty when it was read whole.
std::string ReadProblemText(const std::string& file, const PaletteRead& read);
