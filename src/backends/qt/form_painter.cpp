// Implements: [x] surface  [x] labels  [x] picture boxes
#include "backends/qt/form_painter.h"

#include <QPainter>

#include "backends/qt/qt_values.h"

namespace desktop {

namespace {

Qt::Alignment alignmentOf(forms::Alignment a) {
    switch (a) {
        case forms::Alignment::Center: return Qt::AlignCenter;
        case forms::Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
        case forms::Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void paintLabel(QPainter& p, const forms::Label& label, const QRect& r) {
    if (label.backStyle() == 1) p.fillRect(r, toQColor(label.backColour()));
    if (label.caption().empty()) return;
    p.setFont(toQFont(label.font()));
    p.setPen(toQColor(label.foreColour()));
    p.drawText(r, static_cast<int>(alignmentOf(label.alignment())) | Qt::TextWordWrap,
               QString::fromStdString(label.caption()));
}

void paintPictureBox(QPainter& p, const forms::PictureBox& box, const QRect& r) {
    if (box.autoRedraw()) {
        const forms::Rect& a = box.imageArea();
        p.drawImage(r.topLeft() + QPoint(a.x, a.y), imageView(box.image()));
        return;
    }
    p.fillRect(r, toQColor(box.backColour()));
    if (box.picture()) p.drawImage(r.topLeft(), imageView(*box.picture()), QRect(QPoint(0, 0), r.size()));
}

}  // namespace

void paintForm(QPainter& p, const forms::Form& form, const QRegion& area) {
    const QImage surface = imageView(form.surface());
    for (const QRect& r : area) p.drawImage(r.topLeft(), surface, r);
    for (const forms::ControlKind kind : {forms::ControlKind::Label, forms::ControlKind::PictureBox}) {
        for (const forms::Control* c : form.controls()) {
            if (c->kind() != kind || !c->visible()) continue;
            const QRect r = toQRect(c->pixelRect());
            if (!area.intersects(r)) continue;
            if (kind == forms::ControlKind::Label)
                paintLabel(p, static_cast<const forms::Label&>(*c), r);
            else
                paintPictureBox(p, static_cast<const forms::PictureBox&>(*c), r);
        }
    }
}

}  // namespace desktop
