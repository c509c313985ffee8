#include "picker/picker_stand_ins.h"

#include "app/lentix.h"
#include "picker/copy_colour.h"
#include "picker/hold.h"

void CopyColour(Lentix& app) { ++app.standInCalls.copies; }

void ToggleHold(Lentix& app) { ++app.standInCalls.holds; }
