// The picker's values among the settings, read and written with the program's own.
#pragma once

struct Lentix;

// "CopyFormat", "RecentColours", "MarkPixel", "KeepZoom", "Zoom" and "CopyNotice"; its hotkeys are
// the table's (hotkeys/hotkey_table.h).
void LoadPickerSettings(Lentix& app);
void SavePickerSettings(Lentix& app);
