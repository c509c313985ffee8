// The texts a colour is copied as, one per format the user can choose.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "colour/copy_template.h"
#include "colour/figures.h"
#include "forms/colour.h"

enum class ColourFormat {
    Hex, HexLower, HexBare, Hex0x, BasicLong,
    Rgb, Plain, Fractions,
    Hsl, Hsv, Cmyk,
    Oklch, Oklab, Lch, Lab,
    Name,
    Custom,
};

struct ColourFormatEntry {
    ColourFormat format;
    // What the format is called in the menu and in the settings: "#RRGGBB".
    const char* name;
    // A word for it short enough for the HTML readout ("rgb"); empty for the first format,
    // which the readout itself shows.
    const char* brief;
    // Formats of one kind share a group, which the menu keeps apart from the next.
    int group;
    // The format as a template of colour/figures.h's fields, where it is one.
    const char* notation;
};

// Every format, in the order of the menu; the first is the default.
std::span<const ColourFormatEntry> ColourFormats();

const char* FormatName(ColourFormat format);
const char* FormatBrief(ColourFormat format);
// The format of a name, or nothing for a text that names none.
std::optional<ColourFormat> FormatNamed(std::string_view name);

// The figures of the program's colour.
colour::Figures FiguresOfColour(forms::Colour c);

// The colour's text in the format: "#1A2B3C", "rgb(26, 43, 60)", "oklch(62.8% 0.258 29.23)",
// "≈ darkslategray"; the custom format fills the template.
std::string ColourText(forms::Colour c, ColourFormat format, const colour::CopyTemplate& custom = {});
