// The settings that survive from one run to the next.
#pragma once

#include "app/lentix.h"

void LoadSettings(Lentix& app);
void SaveSettings(Lentix& app);
