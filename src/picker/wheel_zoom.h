// The mouse wheel over the main window zooms by one step a notch.
#pragma once

#include <cstdint>

struct Lentix;

// Moves the zoom by `notches` steps of 10 %, up to zoom in, between 10 % and 1000 %, through
// the slider, so the knob follows.
void WheelZoom(Lentix& app, int32_t notches);
void frmMain_MouseWheel(Lentix& app, int32_t Notches, int16_t Shift);
