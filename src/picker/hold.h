// Hold: the readouts, the swatch and the zoom view keep what they showed while the pointer
// goes elsewhere; a striped frame around the view says so.
#pragma once

#include <cstdint>

#include "forms/geometry.h"

struct Lentix;

bool IsHeld(const Lentix& app);
// Starts hold, or ends it. Asked with the pointer on the main window, it holds what the
// window showed before the pointer came onto it, not the window's own pixels.
void ToggleHold(Lentix& app);
// Shows what is held again: the readouts, the swatch, and the view at the held point in its
// frame. For a skin reload and for a redraw asked while held (a new zoom).
void ShowHeld(Lentix& app);
// Called by each sampling tick with the point it drew around.
void NoteSample(Lentix& app, const forms::Point& pt);
// A middle press on the view toggles hold.
void picZoom_MouseDown(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
