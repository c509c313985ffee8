#include "backends/qt/form_painter.h"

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

// The image's pixels that a clip of the enlarged image shows: whole source pixels, so that
// the enlargement lays every block on the device grid.
QRect sourceOf(const QRect& clip, QPoint at, int32_t scale, const QSize& size) {
    const auto down = [scale](int v) { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); };
    const int left = down(clip.left() - at.x()), top = down(clip.top() - at.y());
    const int right = down(clip.right() - at.x()), bottom = down(clip.bottom() - at.y());
    return QRect(QPoint(left, top), QPoint(right, bottom)).intersected(QRect(QPoint(0, 0), size));
}

}  // namespace

void FormPainter::fill(const forms::Rect& area, forms::Colour c) { p_.fillRect(toQRect(area), toQColor(c)); }

void FormPainter::image(const forms::Image& image, forms::Point at, int32_t scale, const forms::Rect& clip) {
    const QImage pixels = imageView(image);
    const QPoint origin(at.x, at.y);
    const QRect source = sourceOf(toQRect(clip), origin, scale, pixels.size());
    if (source.isEmpty()) return;
    if (scale == 1) {
        const QRect shown = toQRect(clip).intersected(source.translated(origin));
        p_.drawImage(shown.topLeft(), pixels, shown.translated(-origin));
        return;
    }
    // Without smooth transforms an enlargement by a whole number repeats each pixel.
    p_.save();
    p_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p_.setClipRect(toQRect(clip), Qt::IntersectClip);
    const QRect target(origin + source.topLeft() * scale, source.size() * scale);
    p_.drawImage(target, pixels, source);
    p_.restore();
}

void FormPainter::text(const std::string& text, const forms::Rect& box, const forms::TextLook& look) {
    const QFont font = toQFont(look.face, look.pixelHeight, look.bold);
    const QRect r = toQRect(box);
    p_.save();
    p_.setClipRect(r, Qt::IntersectClip);
    p_.setFont(font);
    p_.setPen(toQColor(look.colour));
    p_.drawText(r, static_cast<int>(alignmentOf(look.alignment)) | Qt::TextWordWrap, QString::fromStdString(text));
    p_.restore();
}

}  // namespace desktop
