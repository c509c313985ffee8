// The reference colour the contrast is measured against.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/colour.h"

struct Lentix;
struct Sample;

// Keeps the sample's colour as the reference; a colour not read leaves it as it was.
void SetAsReference(Lentix& app, const Sample& sample);
// The colour the readouts show (the menu), or the one under the pointer (the hotkey, pick mode).
void SetShownAsReference(Lentix& app);
void SetReferenceUnderPointer(Lentix& app);
// Swaps which of the two is the text in the contrast line.
void SwapContrast(Lentix& app);
// The contrast line of the live colour and the reference, in the order chosen.
std::string ContrastLineOf(const Lentix& app, forms::Colour live);

// The reference's stored text, "#RRGGBB", and the colour of such a text.
std::string ReferenceText(forms::Colour c);
std::optional<forms::Colour> ReferenceFrom(std::string_view text);
