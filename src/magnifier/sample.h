// The sample the tick keeps, the view drawn around it, and the view frozen on one sample.
// The program never samples its own windows: while the pointer is on one of them (the main
// window, the shade, a menu, a dialog, a message box), the readouts, the swatch and the view
// keep the last sample taken outside them.
#pragma once

#include <optional>

#include "forms/colour.h"
#include "forms/geometry.h"
#include "forms/numbers.h"

struct Lentix;

// Where the tick sampled, and the colour there if it could be read.
struct Sample {
    forms::Point at;
    std::optional<forms::Colour> colour;
    bool operator==(const Sample&) const = default;
};

struct ViewState {
    // What the readouts show: the last sample the tick took, always off the program's own
    // windows; nothing before the first.
    std::optional<Sample> shown;
    // While set, the tick leaves the readouts, the swatch and the view on this sample.
    std::optional<Sample> frozen;
    // The grid as the view was last drawn with it.
    forms::Boolean drawnGrid = forms::vbFalse;
};

// Whether the pointer at `pt` is on one of the program's own windows.
bool OnOwnWindow(Lentix& app, const forms::Point& pt);
// The pixel under the pointer at `pt`, read now.
Sample ReadSample(Lentix& app, const forms::Point& pt);
// Called by each sampling tick with the point it drew around and the colour read.
void NoteSample(Lentix& app, const Sample& sample);
// A tick with the pointer on one of the program's windows: the readouts and the view show the
// last sample taken outside them again, but only where a redraw was asked meanwhile.
void KeepLastOutside(Lentix& app);
// Writes the readouts and the swatch for this sample; a colour not read shows "-" and leaves
// the swatch as it was.
void ShowReadouts(Lentix& app, const Sample& sample);
// The view is drawn again at the next tick.
void AskRedraw(Lentix& app);
// Whether the view must be drawn again for something other than the pointer: a redraw was
// asked, or the grid was switched since the view was drawn.
bool RedrawAsked(const Lentix& app);
// Draws the view around the sample's point, and notes it as drawn.
void DrawSampleView(Lentix& app, const Sample& sample);

// Freezes the readouts, the swatch and the view on the sample and shows it; thawed, the next
// tick samples again.
void FreezeView(Lentix& app, const Sample& sample);
void ThawView(Lentix& app);
bool ViewFrozen(const Lentix& app);
// Shows the frozen sample again: after a skin reload, or a redraw asked while frozen.
void ShowFrozenView(Lentix& app);
