// Draws what the runtime says a skinned form's window shows (forms/form_paint.h) with a
// QPainter on the window, in device pixels.
//
// Implements: [x] fills  [x] images enlarged nearest-neighbour, clipped
//             [x] text (face with the desktop's substitute, pixel height, bold, colour,
//             alignment, word wrap, cut at its box)
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "backends/qt/laid_out_texts.h"
#include "forms/form_paint.h"

namespace desktop {

class FormPainter final : public forms::Canvas {
public:
    // Paints inside `area`, the painter's clip. `scratch` holds an enlarged part of an image on
    // its way to the window; kept by the window from one paint to the next, it is allocated
    // again only to grow. So are the `texts` laid out.
    FormPainter(QPainter& p, const QRegion& area, QImage& scratch, LaidOutTexts& texts)
        : p_(p), area_(area), scratch_(scratch), texts_(texts) {}

    void fill(const forms::Rect& area, forms::Colour c) override;
    void image(const forms::Image& image, forms::Point at, int32_t scale, const forms::Rect& clip) override;
    void text(const std::string& text, const forms::Rect& box, const forms::TextLook& look) override;

private:
    // The part `clip` of the image, `clip` being one rectangle of the area.
    void imagePart(const forms::Image& image, forms::Point at, int32_t scale, const QRect& clip);

    QPainter& p_;
    const QRegion& area_;
    QImage& scratch_;
    LaidOutTexts& texts_;
};

}  // namespace desktop
