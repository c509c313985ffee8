// Draws what a form holds: its surface, then its labels, then its picture boxes above.
//
// Implements: [x] surface  [x] labels (back style, font, colour, alignment, word wrap)
//             [x] picture boxes (auto-redraw image, or back colour and picture)
//             [ ] borders, lines, frames, buttons and lists
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include "forms/form.h"

class QPainter;

namespace desktop {

QRect toQRect(const forms::Rect& r);
// The image's pixels seen as a Qt image, without copying: both are 0xFFRRGGBB rows.
QImage imageView(const forms::Image& image);

// Paints the part `area` of the form in client pixels. Only the controls that lie in it are
// drawn: a tick that changes two readouts lays out the text of those two alone.
void paintForm(QPainter& p, const forms::Form& form, const QRegion& area);

}  // namespace desktop
