// What the picker's features keep about the zoom view between events.
#pragma once

#include <optional>

#include "forms/geometry.h"
#include "forms/image.h"
#include "forms/numbers.h"

// A place the tick sampled and the colour read there; no colour when the pixel could not be
// read.
struct Sampled {
    forms::Point at;
    forms::Colour colour = 0;
    bool readable = false;
};

struct PickerView {
    // The readouts, the swatch and the view keep what they showed.
    bool Held = false;
    Sampled HeldSample;
    // What the readouts show: the last sample the tick took, always off the program's own
    // windows; nothing before the first.
    std::optional<Sampled> Shown;
    // The grid as the view was last drawn with it.
    forms::Boolean ViewGrid = forms::vbFalse;
    // The picked pixel's cell is outlined over the grid.
    bool MarkPixel = true;
};
