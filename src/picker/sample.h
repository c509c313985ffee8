// The sample a copy or a hold takes: the one the tick keeps, or the pixel under the pointer.
#pragma once

#include "magnifier/sample.h"

struct Lentix;

// What a copy or a hold asked on the program's own windows takes (a click, the menu, a key):
// the frozen sample, else what the readouts show; with the main window away in the tray or
// the shade, whose readouts stand still, the pixel under the pointer now.
Sample ShownSample(Lentix& app);
// What a hotkey or pick mode takes: the frozen sample, else the pixel under the pointer now,
// unless the pointer is on one of the program's windows.
Sample SampleUnderPointer(Lentix& app);
