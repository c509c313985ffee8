// The sample a copy or a hold takes. The program never samples its own windows: while the
// pointer is on one of them (the main window, the shade, a menu, a dialog, a message box),
// the readouts, the swatch and the view keep the last sample taken outside them.
#pragma once

#include "forms/geometry.h"
#include "picker/view_state.h"

struct Lentix;

// Whether the pointer at `pt` is on one of the program's own windows.
bool OnOwnWindow(Lentix& app, const forms::Point& pt);
// Called by each sampling tick with what it read: the point it drew around and the colour.
void NoteSample(Lentix& app, const Sampled& sample);
// A tick with the pointer on one of the program's windows: the readouts and the view show the
// last sample taken outside them again, but only where a redraw was asked meanwhile (a new
// zoom, a skin reload, the grid switched).
void KeepLastOutside(Lentix& app);
// What a copy or a hold asked on the program's own windows takes (a click, the menu, a key):
// the held sample, else what the readouts show; with the main window away in the tray or the
// shade, whose readouts stand still, the pixel under the pointer now.
Sampled ShownSample(Lentix& app);
// What a hotkey or pick mode takes: the held sample, else the pixel under the pointer now,
// unless the pointer is on one of the program's windows.
Sampled SampleUnderPointer(Lentix& app);
// Writes the readouts and the swatch for this sample.
void ShowReadouts(Lentix& app, const Sampled& sample);
// Whether the view must be drawn again for something other than the pointer: a redraw was
// asked, or the grid was switched since the view was drawn.
bool RedrawAsked(const Lentix& app);
// Draws the view around the sample's point, and notes it as drawn.
void DrawSampleView(Lentix& app, const Sampled& sample);
