#include "colour_values/colour_values.h"

#include <array>
#include <utility>

#include "app/lentix.h"
#include "app/modRegistry.h"
#include "colour_values/colour_values_state.h"

namespace {

constexpr const char* kSetting = "ColourValues";

void remember(ColourValuesState& v, const Sample& sample, ValueNote note) {
    v.converted[v.next % v.converted.size()] = ColourValuesState::Converted{sample, note};
    ++v.next;
}

// How the sample was converted, newest record first; nothing for a sample shown as read.
std::optional<ValueNote> noteOf(const ColourValuesState& v, const Sample& sample) {
    for (size_t back = 1; back <= v.converted.size(); ++back) {
        const auto& record = v.converted[(v.next - back) % v.converted.size()];
        if (record && record->sample == sample) return record->note;
    }
    return std::nullopt;
}

std::string noteText(ValueNote note) {
    switch (note) {
    case ValueNote::Srgb: return "sRGB";
    case ValueNote::OutOfGamut: return "out of sRGB, clipped";
    case ValueNote::NoProfile: return "as on the screen: this monitor has no colour profile";
    }
    return {};
}

}  // namespace

std::string ColourValuesName(ColourValues values) { return values == ColourValues::Srgb ? "sRGB" : "Screen"; }

std::optional<ColourValues> ColourValuesNamed(const std::string& name) {
    if (name == "Screen") return ColourValues::Screen;
    if (name == "sRGB") return ColourValues::Srgb;
    return std::nullopt;
}

void LoadColourValuesSettings(Lentix& app) {
    const auto stored = RegReadString(app, platform::kCurrentUser, platform::kProgramKey, kSetting);
    // Most programs on Linux draw without colour management: the screen's own values by default.
    app.colourValues->chosen = ColourValuesNamed(stored.value_or("")).value_or(ColourValues::Screen);
}

void SaveColourValuesSettings(Lentix& app) {
    RegWriteString(app, platform::kCurrentUser, platform::kProgramKey, kSetting,
                   ColourValuesName(app.colourValues->chosen));
}

void ConvertSample(Lentix& app, Sample& sample) {
    ColourValuesState& v = *app.colourValues;
    if (v.chosen != ColourValues::Srgb || !sample.colour) return;
    const std::optional<platform::SrgbColour> srgb = app.sys.monitorProfiles.toSrgb(sample.at, *sample.colour);
    if (srgb) sample.colour = srgb->colour;
    remember(v, sample, !srgb ? ValueNote::NoProfile : srgb->outOfGamut ? ValueNote::OutOfGamut : ValueNote::Srgb);
}

void TellColourValues(Lentix& app, const Sample& sample) {
    ColourValuesState& v = *app.colourValues;
    FrmMain& f = app.frmMain;
    const std::array<forms::Label*, 4> readouts{&f.lblRed, &f.lblGreen, &f.lblBlue, &f.lblHTML};
    const std::optional<ValueNote> note = sample.colour ? noteOf(v, sample) : std::nullopt;
    for (size_t i = 0; i < readouts.size(); ++i) {
        forms::Label& readout = *readouts[i];
        // A tooltip this feature did not write is the skin's, new since a reload.
        const bool skinChanged = readout.toolTipText() != v.shownTips[i];
        if (skinChanged) v.skinTips[i] = readout.toolTipText();
        // Most ticks change nothing, and build no text.
        if (!skinChanged && note == v.shownNote) continue;
        const std::string& skin = v.skinTips[i];
        std::string tip = skin;
        if (note) tip = skin.empty() ? noteText(*note) : skin + " (" + noteText(*note) + ")";
        readout.setToolTipText(tip);
        v.shownTips[i] = std::move(tip);
    }
    v.shownNote = note;
}

void ChooseColourValues(Lentix& app, ColourValues values) {
    ColourValuesState& v = *app.colourValues;
    v.chosen = values;
    // A sample read again as it stands is no longer the one converted, even where the two
    // values agree (a monitor whose profile is sRGB).
    v.converted = {};
    AskRedraw(app);
}
