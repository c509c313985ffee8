// The Palette window joined to the program: its menu item, its hotkey, pick mode's A, its
// settings and the window's requests.
#pragma once

struct Lentix;

void InstallPaletteWindow(Lentix& app);
