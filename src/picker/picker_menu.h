// The popup menu's picker items as things stand: the chosen format, the recent colours in it,
// the check marks of hold and of the picked pixel's mark, and beside each item with a hotkey
// its keys, or that another program holds them.
#pragma once

struct Lentix;

void ShowPickerMenu(Lentix& app);

void mnuHold_Click(Lentix& app);
void mnuMarkPixel_Click(Lentix& app);
void mnuPickMode_Click(Lentix& app);
