// What the program tells and offers when the desktop hands out its pixels only through a
// route the user agreed to (Wayland): the desktop's notices in a box, and sharing asked for
// again once the user stopped it.
#pragma once

struct Lentix;

// Runs after each tick: while the desktop has not yet answered whether it shares the screen,
// the colour's readout says so; a notice the screen has for the user is shown in a box, once.
void ScreenNotice_Timer(Lentix& app);
// Shows the menu's item for sharing again as the screen offers it.
void ShowScreenAccess(Lentix& app);

void mnuShareAgain_Click(Lentix& app);
