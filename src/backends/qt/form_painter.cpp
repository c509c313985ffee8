#include "backends/qt/form_painter.h"

#include "backends/qt/qt_values.h"

namespace desktop {

namespace {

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
    // A rectangle of the area at a time, under its own clip: under a rectangle Qt copies an
    // image straight, under the clip of the whole area it blends it span by span, over its
    // thread pool once it is taller than 96 rows.
    const QRect within = toQRect(clip);
    for (const QRect& r : area_) {
        const QRect part = r.intersected(within);
        if (part.isEmpty()) continue;
        p_.setClipRect(part);
        imagePart(image, at, scale, part);
    }
    p_.setClipping(false);
}

void FormPainter::imagePart(const forms::Image& image, forms::Point at, int32_t scale, const QRect& clip) {
    const QImage pixels = imageView(image);
    const QPoint origin(at.x, at.y);
    const QRect source = sourceOf(clip, origin, scale, pixels.size());
    if (source.isEmpty()) return;
    if (scale == 1) {
        const QRect shown = clip.intersected(source.translated(origin));
        p_.drawImage(shown.topLeft(), pixels, shown.translated(-origin));
        return;
    }
    // Each source pixel repeated into a block, by hand: the painter's own scaling makes a new
    // image for every call.
    const QSize size = source.size() * scale;
    if (scratch_.width() < size.width() || scratch_.height() < size.height())
        scratch_ = QImage(size.expandedTo(scratch_.size()), QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(pixels.constScanLine(source.top() + y / scale)) + source.left();
        auto* to = reinterpret_cast<uint32_t*>(scratch_.scanLine(y));
        for (int x = 0; x < size.width(); ++x) to[x] = from[x / scale];
    }
    const QRect target(origin + source.topLeft() * scale, size);
    const QRect shown = target.intersected(clip);
    p_.drawImage(shown.topLeft(), scratch_, shown.translated(-target.topLeft()));
}

void FormPainter::text(const std::string& text, const forms::Rect& box, const forms::TextLook& look) {
    texts_.draw(p_, text, toQRect(box), look);
}

}  // namespace desktop
