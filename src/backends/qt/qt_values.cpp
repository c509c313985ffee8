// Implements: [x] rectangles  [x] colours  [x] images  [x] fonts  [x] icons
#include "backends/qt/qt_values.h"

#include <QPixmap>

namespace desktop {

QRect toQRect(const forms::Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

QColor toQColor(forms::Colour c) { return QColor::fromRgb(forms::toPixel(c)); }

QImage imageView(const forms::Image& image) {
    return QImage(reinterpret_cast<const uchar*>(image.data()), image.width(), image.height(),
                  static_cast<qsizetype>(image.width()) * 4, QImage::Format_RGB32);
}

QImage imageWithAlpha(const forms::Image& image) {
    return QImage(reinterpret_cast<const uchar*>(image.data()), image.width(), image.height(),
                  static_cast<qsizetype>(image.width()) * 4, QImage::Format_ARGB32);
}

QFont toQFont(const forms::Font& font) {
    QFont q(QString::fromStdString(font.name));
    q.setStyleHint(QFont::SansSerif);
    if (font.size > 0) q.setPointSizeF(font.size);
    q.setBold(font.bold);
    return q;
}

QIcon toQIcon(const forms::Icon& icon) {
    QIcon q;
    // A copy: the pixmap must not share the form's pixels.
    for (const auto& size : icon.sizes) q.addPixmap(QPixmap::fromImage(imageWithAlpha(*size).copy()));
    return q;
}

}  // namespace desktop
