// The popup menu's picker items as things stand when it opens: the chosen format, the recent
// colours in it, the check marks of hold and of the picked pixel's mark, the zoom, the
// desktop's own pick where it has one, and beside each item with a hotkey its keys, or that
// another program holds them.
#pragma once

struct Lentix;

void ShowPickerMenu(Lentix& app);

void mnuHold_Click(Lentix& app);
void mnuMarkPixel_Click(Lentix& app);
void mnuPickMode_Click(Lentix& app);
void mnuPickOnce_Click(Lentix& app);
