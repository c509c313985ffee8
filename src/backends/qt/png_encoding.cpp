#include "backends/qt/png_encoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace desktop {

std::optional<std::string> pngOf(const forms::Image& image) {
    // The words are 0xFFRRGGBB, RGB32's own layout, so the image is read where it lies.
    const QImage picture(reinterpret_cast<const uchar*>(image.data()), image.width(), image.height(),
                         static_cast<qsizetype>(image.width()) * 4, QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (picture.isNull() || !writer.write(picture)) return std::nullopt;
    return bytes.toStdString();
}

}  // namespace desktop
