// Stand-ins for the copy and the hold, which are made elsewhere: they count their calls, so
// that pick mode and the hotkeys can be built and checked on their own.
#pragma once

struct PickerStandInCalls {
    int copies = 0;
    int holds = 0;
};
