// The designer's bench in the popup menu: Colour Details, Set as Reference and Sample Size.
#pragma once

#include <cstddef>

struct Lentix;

// Adds the items and connects their clicks.
void AddDetailsMenu(Lentix& app);
// As the menu opens: the window's and the side's checks, the hotkeys after a tab.
void ShowDetailsMenu(Lentix& app);
