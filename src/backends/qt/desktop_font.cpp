#include "backends/qt/desktop_font.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace desktop {

QFont desktopFontAt(int32_t scale) {
    QFont font = QApplication::font();
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kPixelsPerPoint;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale))));
    return font;
}

}  // namespace desktop
