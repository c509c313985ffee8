// The designer's bench for one run: the reference colour, the sample's size, the Colour
// Details window, and their items of the popup menu.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "forms/colour.h"
#include "forms/geometry.h"
#include "forms/image.h"
#include "forms/menu.h"
#include "hotkeys/hotkey_table.h"
#include "magnifier/sample.h"

struct DetailsState {
    DetailsState() = default;
    DetailsState(const DetailsState&) = delete;
    DetailsState& operator=(const DetailsState&) = delete;

    // The colour the live one is measured against; white, the page's colour, until one is set.
    forms::Colour reference = forms::rgb(255, 255, 255);
    // The contrast line names the live colour as the text on the reference, unless swapped.
    bool referenceIsText = false;
    // The side of the square the sample averages, in pixels (SampleSides()).
    int32_t sampleSide = 1;
    // The square's pixels as last read, kept so that a tick allocates nothing.
    forms::Image square;

    // The Colour Details window is open, where it was last, and the sample it shows.
    bool detailsOpen = false;
    std::optional<forms::Point> detailsPlace;
    Sample detailsSample;

    HotkeyId hotkeyDetails{}, hotkeyReference{};

    // The items of the popup menu, in its order.
    forms::MenuItem mnuDetails{"mnuDetails", "Colo&ur Details..."};
    forms::MenuItem mnuSetReference{"mnuSetReference", "Se&t as Reference"};
    forms::MenuItem mnuSampleSize{"mnuSampleSize", "Sample S&ize"};
    // One item per side, in the order of SampleSides().
    std::vector<forms::MenuItem> mnuSampleSide;
};
