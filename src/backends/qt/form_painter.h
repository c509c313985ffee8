// Draws what the runtime says a skinned form's window shows (forms/form_paint.h) with a
// QPainter on the window, in device pixels.
//
// Implements: [x] fills  [x] images enlarged nearest-neighbour, clipped
//             [x] text (face with the desktop's substitute, pixel height, bold, colour,
//             alignment, word wrap, cut at its box)
#pragma once

#include <QPainter>

#include "forms/form_paint.h"

namespace desktop {

class FormPainter final : public forms::Canvas {
public:
    explicit FormPainter(QPainter& p) : p_(p) {}

    void fill(const forms::Rect& area, forms::Colour c) override;
    void image(const forms::Image& image, forms::Point at, int32_t scale, const forms::Rect& clip) override;
    void text(const std::string& text, const forms::Rect& box, const forms::TextLook& look) override;

private:
    QPainter& p_;
};

}  // namespace desktop
