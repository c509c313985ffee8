// The keys of the main window, once a click on it has given it the keyboard.
#pragma once

#include <cstdint>

struct Lentix;

// Ctrl+C copies as a click on the swatch does, + and - step the zoom, H holds, P enters pick
// mode. Every other key, Escape among them, stays with the window and does nothing.
void frmMain_KeyDown(Lentix& app, int16_t KeyCode, int16_t Shift);
