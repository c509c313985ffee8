// A form's popup menu as a Qt menu at the pointer.
//
// Implements: [x] captions with access keys  [x] separators  [x] disabled items
//             [x] the desktop's font at the scale of the pointer's monitor
//             [x] submenus  [x] check marks  [x] small pictures  [x] hidden items
//             [ ] a default item in bold
#pragma once

#include <cstdint>

#include "forms/menu.h"

namespace desktop {

// Pops the menu up at the pointer and waits, in a nested event loop, until it closes: the
// item chosen, or null when the menu was dismissed. `scale`: the scale of the monitor it
// opens on.
const forms::MenuItem* popUpMenu(const forms::Menu& menu, int32_t scale);

}  // namespace desktop
