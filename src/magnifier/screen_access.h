// What the program tells and offers when the desktop hands out its pixels only through a
// route the user agreed to (Wayland): the desktop's notices in a box, and sharing asked for
// again once the user stopped it; and the view kept up with the pictures such a route sends.
#pragma once

struct Lentix;

// Runs after each tick: while the desktop has not yet answered whether it shares the screen,
// the colour's readout says so; a notice the screen has for the user is shown in a box, once.
void ScreenNotice_Timer(Lentix& app);
// Runs after each tick: a new picture of the screen is shown in the view at the next tick,
// not only by the 250 ms rule, so that the view keeps up with the swatch.
void NewPicture_Timer(Lentix& app);
// Shows the menu's item for sharing again as the screen offers it.
void ShowScreenAccess(Lentix& app);

void mnuShareAgain_Click(Lentix& app);
