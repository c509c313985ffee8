// Draws what a form holds: its surface, then its labels, then its picture boxes above.
//
// Implements: [x] surface  [x] labels (back style, font, colour, alignment, word wrap)
//             [x] picture boxes (auto-redraw image, or back colour and picture)
//             [ ] borders; the dialogs' controls are widgets of their own (dialog_widgets.h)
#pragma once

#include <QRegion>

#include "forms/form.h"

class QPainter;

namespace desktop {

// Paints the part `area` of the form in client pixels. Only the controls that lie in it are
// drawn: a tick that changes two readouts lays out the text of those two alone.
void paintForm(QPainter& p, const forms::Form& form, const QRegion& area);

}  // namespace desktop
