// GIMP palette files (.gpl), which GIMP, Inkscape and Krita read and write:
//
//   GIMP Palette
//   Name: Sunset
//   Columns: 4
//   #
//   255 128   0	Orange
//
// The reader follows GIMP's rules: the first line is "GIMP Palette", "Name:" and "Columns:"
// come before the colours, a line that starts with '#' is a comment, and a colour is three
// whole numbers from 0 to 255 apart by spaces or tabs, then its name, if any, to the line's
// end. Lines end in LF, CR LF or CR; a UTF-8 byte-order mark is skipped.
#pragma once

#include <string>
#include <string_view>

#include "palette/palette.h"

// The palette of a .gpl text: nothing when its first line is not "GIMP Palette"; a line
// that is no colour is told and left out, the other lines are read. Names are cleaned
// (CleanName); a palette without "Name:" has an empty name.
PaletteRead ReadGpl(std::string_view text);

// Whether the text starts as a .gpl file does.
bool LooksLikeGpl(std::string_view text);

// The palette as GIMP writes one, byte for byte: the header, "Name:", "Columns:", a lone
// '#', then "%3d %3d %3d\tname" for each colour, the tab there for a colour without a name too.
std::string GplText(const Palette& palette);
