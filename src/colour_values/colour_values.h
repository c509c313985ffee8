// The colour values: the readouts as on the screen, or converted to sRGB through the profile
// of the monitor they were read on.
#pragma once

#include <optional>
#include <string>

#include "colour_values/colour_values_state.h"
#include "magnifier/sample.h"

struct Lentix;

// The name "ColourValues" stores for a choice, and the choice a stored name means.
std::string ColourValuesName(ColourValues values);
std::optional<ColourValues> ColourValuesNamed(const std::string& name);

void LoadColourValuesSettings(Lentix& app);
void SaveColourValuesSettings(Lentix& app);

// A colour was read: converted in place when sRGB is chosen and its monitor has a profile.
void ConvertSample(Lentix& app, Sample& sample);
// The readouts were written for the sample: their tooltips say which values they show.
void TellColourValues(Lentix& app, const Sample& sample);
// Takes the values to show from now on; the view and the readouts are shown again.
void ChooseColourValues(Lentix& app, ColourValues values);
