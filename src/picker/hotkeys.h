// The picker's global hotkeys: copy, hold and pick mode from wherever the keyboard's focus is,
// rows of the program's hotkey table.
#pragma once

#include "hotkeys/hotkey_table.h"

struct Lentix;

enum class HotkeyAction { Copy, Hold, Pick };

// Adds "HotkeyCopy", "HotkeyHold" and "HotkeyPick" (Ctrl+Alt+C, H and P) to the table.
void AddPickerHotkeys(Lentix& app);
// The table's row of one of the picker's hotkeys.
HotkeyId PickerHotkey(const Lentix& app, HotkeyAction which);
