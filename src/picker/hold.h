// Hold: the readouts, the swatch and the zoom view keep what they showed while the pointer
// goes elsewhere; a striped frame around the view says so.
#pragma once

#include <cstdint>

#include "forms/geometry.h"

struct Lentix;

bool IsHeld(const Lentix& app);
// Starts hold, or ends it, from the program's windows (the menu, a middle click, a key): it
// holds what the readouts show (ShownSample).
void ToggleHold(Lentix& app);
// The same from a hotkey or pick mode: it holds the pixel under the pointer now
// (SampleUnderPointer).
void ToggleHoldUnderPointer(Lentix& app);
// The striped frame around the view's edge, over what the view shows; drawn with each view
// while held.
void DrawHoldFrame(Lentix& app);
// A middle press on the view toggles hold.
void picZoom_MouseDown(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
