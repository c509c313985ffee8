// The Colour Values submenu: As on the Screen, or Converted to sRGB.
#pragma once

struct Lentix;

// The menu opens: the choice is checked, and sRGB greyed, with the reason in its caption,
// where the monitor the readouts come from has no profile.
void ShowColourValuesMenu(Lentix& app);

void mnuAsOnScreen_Click(Lentix& app);
void mnuConvertedSrgb_Click(Lentix& app);
