// A palette written for other programs: GIMP, Inkscape and Krita (.gpl), style sheets (CSS
// custom properties), scripts (JSON), or the plain text of its colours.
#pragma once

#include <functional>
#include <string>

#include "forms/colour.h"
#include "palette/palette.h"

// The colours as custom properties of :root, "--name: #rrggbb;", each name made a CSS
// identifier, unique in the palette; a colour without one is "--colour-N" (N from 1).
std::string PaletteCss(const Palette& palette);

// The colours as a JSON array: [{"name": "Orange", "hex": "#ff8000", "rgb": [255, 128, 0]}].
std::string PaletteJson(const Palette& palette);

// One line for each colour, its text as `text` writes it (the format the user copies in).
std::string PaletteText(const Palette& palette, const std::function<std::string(forms::Colour)>& text);

// The name as a CSS identifier: ASCII letters in lower case, digits, '-' and '_', and what
// lies beyond ASCII kept; every other run of characters one '-'. Empty for a name with none.
std::string CssIdentifier(const std::string& name);
