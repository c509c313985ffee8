// Implements: [x] rectangles  [x] colours  [x] images  [x] fonts  [x] icons
#include "backends/qt/qt_values.h"

#include <QPixmap>

#include "forms/form_paint.h"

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

QFont toQFont(const std::string& face, int32_t pixelHeight, bool bold) {
    QFont q(QString::fromStdString(face));
    q.setStyleHint(QFont::SansSerif);
    if (pixelHeight > 0) q.setPixelSize(pixelHeight);
    q.setBold(bold);
    return q;
}

QFont toQFont(const forms::Font& font, int32_t scale) {
    return toQFont(font.name, forms::fontPixels(font, scale), font.bold);
}

QIcon toQIcon(const forms::Icon& icon) {
    QIcon q;
    // A copy: the pixmap must not share the form's pixels.
    for (const auto& size : icon.sizes) q.addPixmap(QPixmap::fromImage(imageWithAlpha(*size).copy()));
    return q;
}

}  // namespace desktop
