// The skinned caption buttons of the main window: their look under the pointer and their
// clicks.
#pragma once

#include <cstdint>

#include "forms/controls.h"
#include "forms/form.h"

struct Lentix;

// Paints the label's rectangle of the form from the form's own picture (the normal look).
void PaintNormal(const forms::Label& label, forms::Form& form);
void ResetButtons(Lentix& app);

void lblExit_MouseMove(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
void lblMinimize_MouseMove(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
void lblWindowShade_MouseMove(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
void lblMove_MouseMove(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
void lblGrid_MouseMove(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
void lblOnTop_MouseMove(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
void frmMain_MouseMove(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);

void lblExit_Click(Lentix& app);
void lblMinimize_Click(Lentix& app);
void lblWindowShade_Click(Lentix& app);
void lblMove_DblClick(Lentix& app);
void lblMove_MouseDown(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
void lblGrid_Click(Lentix& app);
void lblOnTop_Click(Lentix& app);
