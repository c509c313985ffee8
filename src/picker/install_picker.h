// The picker joins the program: copying, formats, recent colours, hold, the mark, the wheel's
// and the keys' zoom, pick mode and the hotkeys.
#pragma once

struct Lentix;

// Makes the picker's state, connects its controls and menu items, and listens to the
// program's events. Once, as the program is put together.
void InstallPicker(Lentix& app);
