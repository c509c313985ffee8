// The view as a picture for one run: its hotkey's row and its items of the popup menu.
#pragma once

#include "forms/menu.h"
#include "hotkeys/hotkey_table.h"

struct SnapshotState {
    SnapshotState() = default;
    SnapshotState(const SnapshotState&) = delete;
    SnapshotState& operator=(const SnapshotState&) = delete;

    // "HotkeySnapshot", Ctrl+Alt+S unless the user set another.
    HotkeyId hotkey{};
    forms::MenuItem mnuCopyView{"mnuCopyView", "Copy &View as Picture"};
    forms::MenuItem mnuSaveView{"mnuSaveView", "Save Vie&w..."};
};
