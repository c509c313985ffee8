// The bench's global hotkeys: the Colour Details window and Set as Reference.
#pragma once

struct Lentix;

// Adds "HotkeyDetails" (Ctrl+Alt+D) and "HotkeyReference" (Ctrl+Alt+R) to the hotkey table.
void AddDetailsHotkeys(Lentix& app);
