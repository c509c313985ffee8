// Implements: [x] geometry  [x] visibility  [x] shape  [x] partial repaint  [x] tooltips
#include "backends/qt/form_window.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QToolTip>

#include <vector>

#include "backends/qt/form_painter.h"

namespace desktop {

FormWindow::FormWindow(forms::Form& form, const WindowHints& hints)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(form), hints_(hints) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window is never activated, and Qt shows tooltips of active windows only.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Every pixel comes from the form: Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    winId();  // the native window exists from now on, so its hints can be written
    form_.attach(this);
    geometryChanged();
    regionChanged();
    attributesChanged();
    visibilityChanged();
}

FormWindow::~FormWindow() { form_.attach(nullptr); }

void FormWindow::geometryChanged() {
    const forms::Rect& b = form_.pixelBounds();
    setFixedSize(b.w, b.h);
    setGeometry(b.x, b.y, b.w, b.h);
}

void FormWindow::visibilityChanged() {
    if (form_.visible() == isVisible()) return;
    if (form_.visible()) {
        hints_.skipTaskbar(static_cast<xcb_window_t>(winId()));
        show();
    } else {
        hide();
    }
}

void FormWindow::invalidate(const forms::Rect& area) { update(toQRect(area)); }

void FormWindow::regionChanged() {
    const auto& region = form_.region();
    if (!region) {
        clearMask();
        return;
    }
    if (region->empty()) {
        // X11: an empty mask removes the shape and shows the whole rectangle; a shape of one
        // pixel outside the window leaves it no pixel at all, for drawing and for the mouse.
        setMask(QRegion(-1, -1, 1, 1));
        return;
    }
    std::vector<QRect> rects;
    rects.reserve(region->rects().size());
    for (const forms::Rect& r : region->rects()) rects.push_back(toQRect(r));
    // The form's region is already in bands of disjoint rectangles, as QRegion keeps its own.
    QRegion mask;
    mask.setRects(rects.data(), static_cast<int>(rects.size()));
    setMask(mask);
}

void FormWindow::attributesChanged() {
    setWindowTitle(QString::fromStdString(form_.caption()));
    const auto& icon = form_.icon();
    if (icon) {
        // A copy: the pixmap must not share the form's pixels.
        setWindowIcon(QIcon(QPixmap::fromImage(imageView(*icon).copy())));
    } else {
        setWindowIcon(QIcon());
    }
    setEnabled(form_.enabled());
}

bool FormWindow::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    const auto* help = static_cast<QHelpEvent*>(e);
    if (const forms::Control* c = toolTipControlAt(form_, help->pos())) {
        QToolTip::showText(help->globalPos(), QString::fromStdString(c->toolTipText()), this,
                           toQRect(c->pixelRect()));
    } else {
        QToolTip::hideText();
        e->ignore();
    }
    return true;
}

void FormWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    paintForm(p, form_, e->region());
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The program alone shows and hides its windows; a close asked by the window manager
    // would leave the form believing it is still shown.
    e->ignore();
}

}  // namespace desktop
