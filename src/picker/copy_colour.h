// Copying the colour that the swatch shows.
#pragma once

struct Lentix;

// Puts the colour the swatch shows on the clipboard, in the chosen format, and tells the
// user it did.
void CopyColour(Lentix& app);
