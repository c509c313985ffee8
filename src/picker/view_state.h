// What the picker's features keep about the zoom view between events.
#pragma once

#include "forms/geometry.h"
#include "forms/image.h"

// A place the tick sampled and what the swatch showed for it; no colour when the pixel could
// not be read.
struct Sampled {
    forms::Point at;
    forms::Colour colour = 0;
    bool readable = false;
};

struct PickerView {
    // The readouts, the swatch and the view keep what they showed.
    bool Held = false;
    Sampled HeldSample;
    // The last sample the tick took with the pointer off the main window: what a hold
    // asked from the window itself (a middle click, its menu) holds.
    Sampled LastOutside;
    bool SampledOutside = false;
    // The picked pixel's cell is outlined over the grid.
    bool MarkPixel = true;
};
