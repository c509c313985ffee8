// What the program tells and offers when the desktop hands out its pixels only through a
// route the user agreed to (Wayland): the desktop's notices in a box, sharing asked for
// again once the user stopped it, and the desktop's own one-shot pick where no live view is.
#pragma once

struct Lentix;

// Runs after each tick: a notice the screen has for the user is shown in a box, once.
void ScreenNotice_Timer(Lentix& app);
// Shows the menu's items for sharing again and for the desktop's pick as the screen offers them.
void ShowScreenAccess(Lentix& app);

void mnuShareAgain_Click(Lentix& app);
void mnuPickOnce_Click(Lentix& app);
