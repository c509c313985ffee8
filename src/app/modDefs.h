// The program-wide shared state: one record that lives for the whole run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "forms/colour.h"
#include "forms/numbers.h"

// The program's name as it appears in its titles and messages.
inline constexpr const char* kAppName = "Lentix";

struct modDefs {
    float ZoomFactor = 0;
    forms::Boolean OnTopFlag = forms::vbFalse;
    forms::Boolean GridFlag = forms::vbFalse;

    std::string CurrentSkinPath;
    std::string CurrentSkinFile;
    std::string DefaultSkinPath;
    std::string DefaultSkinFile;

    std::string SkinName;
    std::string SkinVersion;
    std::string SkinAuthor;
    std::string SkinNotes;

    // Cut out of both window shapes; set by every successful skin load before first use.
    std::optional<forms::Colour> TransColor;

    // The cursor position the last tick saw; -100 in LastMouseX forces the next redraw.
    int32_t LastMouseX = 0;
    int32_t LastMouseY = 0;

    // The slider's geometry from the skin, in pixels.
    int16_t SliderStartX = 0;
    int16_t SliderStartY = 0;
    int16_t SliderTravelX = 0;
    int16_t SliderTravelY = 0;
    int16_t SliderSpare1 = 0;
    int16_t SliderSpare2 = 0;
    int16_t SliderSpare3 = 0;
    int16_t SliderSpare4 = 0;
    int16_t LastKnobPos = 0;
    float SliderPercent = 0;
};
