// Hold: the readouts, the swatch and the view keep what they show.
#pragma once

struct Lentix;

// Turns hold on, or off when it is on.
void ToggleHold(Lentix& app);
