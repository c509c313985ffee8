// The runtime's values as Qt takes them: rectangles, colours, images, fonts and icons.
//
// Implements: [x] rectangles  [x] colours  [x] images without copying, opaque or with alpha
//             [x] fonts with the desktop's substitute for faces it lacks  [x] icons
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>

#include "forms/colour.h"
#include "forms/controls.h"
#include "forms/geometry.h"
#include "forms/icon.h"
#include "forms/image.h"

namespace desktop {

QRect toQRect(const forms::Rect& r);
QColor toQColor(forms::Colour c);
// The image's pixels seen as a Qt image, without copying: both are 0xFFRRGGBB rows.
QImage imageView(const forms::Image& image);
// The same pixels with their top byte taken as opacity, as icons and the dialogs' pictures
// carry it; an ordinary image is opaque either way.
QImage imageWithAlpha(const forms::Image& image);
// A face the desktop lacks falls back to its sans-serif substitute. The size is a pixel
// height, never points at the desktop's DPI: the window's scale alone enlarges a text.
QFont toQFont(const std::string& face, int32_t pixelHeight, bool bold);
// The font at its 96-dpi size times the scale.
QFont toQFont(const forms::Font& font, int32_t scale);
QIcon toQIcon(const forms::Icon& icon);

}  // namespace desktop
