// The Palette window for one run: the palettes' store, what the window shows and where, its
// hotkey's row and its menu item.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/colour.h"
#include "forms/geometry.h"
#include "forms/menu.h"
#include "hotkeys/hotkey_table.h"
#include "palette/palette_store.h"

struct PaletteWindowState {
    PaletteWindowState() = default;
    PaletteWindowState(const PaletteWindowState&) = delete;
    PaletteWindowState& operator=(const PaletteWindowState&) = delete;

    // Made and read at the first use (PaletteStoreOf), not at the start.
    std::optional<PaletteStore> store;
    bool open = false;
    // Where the user left the window; nothing before it ever showed.
    std::optional<forms::Point> place;
    // The window shows the recent colours, else the store's chosen palette.
    bool showingRecent = false;
    std::optional<size_t> selected;
    // The recent colours as the window last showed them, to show them again when they change.
    std::vector<forms::Colour> recentShown;
    // Makes a colour of the palette the reference colour; nothing offers it while empty.
    std::function<void(forms::Colour)> setReference;
    // "HotkeyAddColour", Ctrl+Alt+A unless the user set another.
    HotkeyId hotkey{};
    forms::MenuItem mnuPalettes{"mnuPalettes", "Palettes..."};
};
