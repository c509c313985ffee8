/*
 * Compares the icon's pictures by pointer, not by content, with those last given to Qt.
 */
#include "backends/qt/window_icon.h"

#include "backends/qt/qt_values.h"

namespace desktop {

void WindowIcon::show(QWidget& window, const forms::Icon& icon) {
    if (icon.sizes == shown_) return;
    window.setWindowIcon(toQIcon(icon));
    shown_ = icon.sizes;
}

}  // namespace desktop
