// The texts a colour is copied as, one per format the user can choose.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/colour.h"

enum class ColourFormat { Hex, Rgb, Plain, Hsl, Hex0x, BasicLong };

struct ColourFormatEntry {
    ColourFormat format;
    // What the format is called in the menu and in the settings: "#RRGGBB".
    const char* name;
    // A word for it short enough for the HTML readout ("rgb"); empty for the first format,
    // which the readout itself shows.
    const char* brief;
};

// Every format, in the order of the menu; the first is the default.
std::span<const ColourFormatEntry> ColourFormats();

const char* FormatName(ColourFormat format);
const char* FormatBrief(ColourFormat format);
// The format of a name, or nothing for a text that names none.
std::optional<ColourFormat> FormatNamed(std::string_view name);

// The colour's text in the format: "#1A2B3C", "rgb(26, 43, 60)", "26, 43, 60",
// "hsl(210, 40%, 17%)", "0x1A2B3C", "&H003C2B1A&".
std::string ColourText(forms::Colour c, ColourFormat format);
