// The state of copying the colour, beside the shared state of the Parts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/colour.h"
#include "picker/colour_formats.h"

struct PickerDefs {
    ColourFormat CopyFormat = ColourFormat::Hex;
    // The last distinct colours copied, newest first.
    std::vector<forms::Colour> RecentColours;
    // What the HTML readout says in place of its value after a copy, and for how many more
    // ticks of the main timer.
    std::string FeedbackText;
    int32_t FeedbackTicks = 0;
    // The value the feedback stands over, to show again when it ends.
    std::string FeedbackCovers;
    // The zoom is kept for the next start, which otherwise starts at 100 %; the zoom stored
    // by the last run, in tenths, or 0 for none.
    bool KeepZoom = false;
    int32_t KeptZoom = 0;
    // Whether a copy made while the main window is hidden is told by a notice of the desktop's.
    bool CopyNotice = true;
};
