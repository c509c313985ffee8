// The word of a copy the user cannot see in the readout: a notice of the desktop's.
#pragma once

#include <string>

struct Lentix;

// A copy made while the main window is hidden (in the tray, or rolled up into the shade) is
// told by a notice that says what was copied, unless the user turned the notices off
// ("CopyNotice"). The program cannot tell cheaply whether other windows cover it.
void TellCopyOutOfSight(Lentix& app, const std::string& copied);
