// Where the program's windows lie among the others, and moving a skinned window by hand.
#pragma once

#include "app/lentix.h"

void SetTopmost(Lentix& app, forms::Form& form);
void ClearTopmost(Lentix& app, forms::Form& form);
// From a left-button press: the window follows the pointer until the button is released.
void DragWindow(Lentix& app, forms::Form& form);
// Gives the main window the stacking the user chose: always on top, or just in front.
void ReapplyTopmost(Lentix& app);
// A modeless dialog opening and closing: the main window takes no input while one is open
// and lies, topmost, under it.
void DialogOpened(Lentix& app, forms::Form& dialog);
void DialogClosed(Lentix& app, forms::Form& dialog);
