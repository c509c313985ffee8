// The skinned caption buttons of the main window.
#pragma once

#include <cstdint>

struct Lentix;

void lblMove_MouseDown(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
