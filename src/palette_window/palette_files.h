// A palette written to a file of the user's choice, and one brought in from a file.
#pragma once

#include <string>

#include "palette/palette.h"

struct Lentix;

// The palette's text for a file of this name: CSS custom properties for .css, JSON for
// .json, the copy format's text for .txt, a GIMP palette for anything else.
std::string ExportText(Lentix& app, const Palette& palette, const std::string& path);
// Asks where through the save dialog and writes the file; a failure is told.
void ExportPaletteFile(Lentix& app, const Palette& palette);
// Asks which file through the open dialog and makes a new palette of its colours; the name
// of the palette made, empty when none was.
std::string ImportPaletteFile(Lentix& app);
