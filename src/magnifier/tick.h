// The 50 ms sampling tick and the hover painting it shares with the caption buttons.
#pragma once

#include "app/lentix.h"

void tmPrincipal_Timer(Lentix& app);
// Paints the label's rectangle of the form from the picture box's picture (the hover image).
void PaintOver(const forms::Label& label, forms::Form& form, const forms::PictureBox& picture);
// Paints the label's rectangle of the form 1:1 from the same rectangle of the picture, the
// label's place rounded to whole pixels; nothing without a picture.
void PaintLabelArea(const forms::Label& label, forms::Form& form, const forms::Image* picture);
