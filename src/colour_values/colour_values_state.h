// The colour values' state for one run: which values the readouts show, what each recent
// conversion gave, and the feature's items of the popup menu.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "forms/menu.h"
#include "magnifier/sample.h"

// The values the readouts, the swatch, the copy and the hold take.
enum class ColourValues {
    Screen,  // the pixel's own value, as the screen holds it
    Srgb,    // converted to sRGB through the profile of the pixel's monitor
};

// What became of a sample's colour.
enum class ValueNote {
    Srgb,        // converted to sRGB
    OutOfGamut,  // converted, and clipped to the nearest sRGB colour
    NoProfile,   // left as on the screen: its monitor has no usable profile
};

struct ColourValuesState {
    ColourValuesState() = default;
    ColourValuesState(const ColourValuesState&) = delete;
    ColourValuesState& operator=(const ColourValuesState&) = delete;

    ColourValues chosen = ColourValues::Screen;

    // The last samples converted, newest at `next - 1`: a sample shown again later (held, or
    // after a reload) is told as it was converted.
    struct Converted {
        Sample sample;
        ValueNote note = ValueNote::Srgb;
    };
    std::array<std::optional<Converted>, 4> converted;
    size_t next = 0;

    // The readouts' tooltips as the skin gave them, and as this feature last set them, for
    // the red, green, blue and HTML readouts.
    std::array<std::string, 4> skinTips;
    std::array<std::string, 4> shownTips;
    // What those tooltips say of the values shown; nothing for values as read.
    std::optional<ValueNote> shownNote;

    forms::MenuItem mnuColourValues{"mnuColourValues", "Colour &Values"};
    forms::MenuItem mnuAsOnScreen{"mnuAsOnScreen", "As on the &Screen"};
    forms::MenuItem mnuConvertedSrgb{"mnuConvertedSrgb", "Converted to s&RGB"};
};
