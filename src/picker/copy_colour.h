// Copying the colour shown to the clipboard, and the word the HTML readout shows for it.
#pragma once

#include <cstdint>
#include <string>

#include "forms/colour.h"
#include "picker/colour_formats.h"

struct Lentix;

// How long the readout shows what became of a copy: one second of 50 ms ticks.
inline constexpr int32_t kFeedbackTicks = 20;

// Copies the colour the swatch and the readouts show (ShownSample), in the chosen format; a
// colour that could not be read is not copied, and the readout says so.
void CopyColour(Lentix& app);
// Copies the colour under the pointer (SampleUnderPointer), wherever it is (the window in the
// tray too), or the held one while held: the hotkey's and pick mode's copy.
void CopyColourUnderPointer(Lentix& app);
// The colour's text in the chosen format, the custom one with its template.
std::string CopiedText(const Lentix& app, forms::Colour c);
// Copies this colour in the chosen format and remembers it among the recent ones.
void CopyColourValue(Lentix& app, forms::Colour c);
// While feedback lasts it stands in the HTML readout over the value just written there, and
// counts the ticks down.
void CopyFeedback_Shown(Lentix& app);
void CopyFeedback_Timer(Lentix& app);

void picColor_Click(Lentix& app);
void lblHTML_Click(Lentix& app);
void mnuCopyColour_Click(Lentix& app);
// The custom format asks for its template first.
void mnuFormat_Click(Lentix& app, ColourFormat format);
// Checks the chosen format's item, and only that one.
void ShowCopyFormat(Lentix& app);
