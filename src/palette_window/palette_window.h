// The Palette window's rules: what it shows, and what each of the user's requests does to
// the palettes.
#pragma once

#include "forms/colour.h"
#include "platform/services.h"

struct Lentix;

// The name the recent colours have in the window's list.
inline constexpr const char* kRecentColoursName = "Recent Colours";

class PaletteStore;

// The palettes, read from their folder at the first call.
PaletteStore& PaletteStoreOf(Lentix& app);
void OpenPalettes(Lentix& app);
bool PalettesOpen(const Lentix& app);
platform::PaletteWindowContent PaletteContentOf(Lentix& app);
// Adds the colour to the palette chosen last, the window shown again when open; a refusal
// is told in the error box.
void AddColourToPalette(Lentix& app, forms::Colour colour);
// The hotkey's and pick mode's add: the colour under the pointer, when it can be read.
void AddColourUnderPointer(Lentix& app);

void Palettes_Request(Lentix& app, const platform::PaletteRequest& request);
void Palettes_Closed(Lentix& app);
// The recent colours changed while they are shown.
void Palettes_Ticked(Lentix& app);
