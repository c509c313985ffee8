// The picker's values among the settings, read and written with the program's own.
#pragma once

struct Lentix;

// "CopyFormat", "RecentColours", "MarkPixel", "KeepZoom", "Zoom", "CopyNotice" and the hotkeys.
void LoadPickerSettings(Lentix& app);
void SavePickerSettings(Lentix& app);
