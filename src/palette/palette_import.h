// Palettes brought in from other programs' files.
#pragma once

#include <string_view>

#include "palette/palette.h"

// The palette in a file's text: a .gpl file as ReadGpl reads it; any other text (a style
// sheet, a note, JSON) for its colours as FindColourLiterals finds them, each named by the
// CSS custom property it is the value of ("--brand-red: #c00;" is "brand-red"). A palette
// without a name of its own is named `name` (the file's name without its ending).
PaletteRead ImportPalette(std::string_view text, std::string_view name);
