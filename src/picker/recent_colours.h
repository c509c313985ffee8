// The colours copied last, which the menu offers to copy again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/colour.h"

struct Lentix;

// How many colours the list keeps.
inline constexpr size_t kRecentColours = 10;

// Puts the colour at the head of the list, once.
void RememberColour(Lentix& app, forms::Colour c);
// Shows the list in the menu, each colour with its swatch and its text in the chosen format.
void ShowRecentColours(Lentix& app);
void mnuRecentColour_Click(Lentix& app, size_t index);
void mnuClearRecentColours_Click(Lentix& app);

// The list as it is kept in the settings: "#1A2B3C,#FFFFFF", newest first.
std::string RecentColoursText(const std::vector<forms::Colour>& colours);
// The list of a stored text, without the entries that are no colour.
std::vector<forms::Colour> RecentColoursFrom(std::string_view text);
