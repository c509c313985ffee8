// Implements: [x] geometry  [x] visibility  [x] shape  [x] partial repaint  [x] tooltips
//             [x] mouse input, its leave too  [x] the wheel  [x] the keyboard from a press  [x] above state
//             [x] the window manager's close
//             [x] moves by the window manager  [x] popup menus  [x] the monitor's scale
#include "backends/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>
#include <QWheelEvent>

#include <vector>

#include "backends/qt/desktop_font.h"
#include "backends/qt/form_painter.h"
#include "backends/qt/key_code.h"
#include "backends/qt/plain_text.h"
#include "backends/qt/popup_menu.h"
#include "backends/qt/qt_values.h"
#include "backends/qt/window_shape.h"
#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

// The runtime's button number; 0 for a button the program does not know.
int16_t buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return forms::vbLeftButton;
        case Qt::RightButton: return forms::vbRightButton;
        case Qt::MiddleButton: return forms::vbMiddleButton;
        default: return 0;
    }
}

int16_t buttonsOf(Qt::MouseButtons held) {
    int16_t bits = 0;
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held & b) bits = static_cast<int16_t>(bits | buttonOf(b));
    return bits;
}

int16_t shiftOf(Qt::KeyboardModifiers m) {
    int16_t bits = 0;
    if (m & Qt::ShiftModifier) bits |= forms::vbShiftMask;
    if (m & Qt::ControlModifier) bits |= forms::vbCtrlMask;
    if (m & Qt::AltModifier) bits |= forms::vbAltMask;
    return bits;
}

forms::Point pointOf(QPoint p) { return {p.x(), p.y()}; }

// Long enough for the next step of a move by the window manager to come in between.
constexpr int kMoveSettledMs = 200;

xcb_connection_t* connection() { return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

}  // namespace

FormWindow::FormWindow(forms::Form& form, const WindowHints& hints, const MonitorScales& scales)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      form_(form),
      hints_(hints),
      scales_(scales) {
    // X11: the window takes the keyboard at a press on it, from Qt itself and from a window
    // manager that focuses on click, as any program's window does; shown by the program (the
    // start, a restore), it leaves the keyboard with the application the user reads colours
    // from, whose looks may change when it loses the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window is mostly inactive, and Qt shows tooltips of active windows only.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Every pixel comes from the form: Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Moves with no button held reach the form too: the caption buttons light up under them.
    setMouseTracking(true);
    moveSettled_.setSingleShot(true);
    moveSettled_.setInterval(kMoveSettledMs);
    QObject::connect(&moveSettled_, &QTimer::timeout, this, [this] {
        // X11: the window manager's move ends with the button's release, which it keeps.
        if (buttonHeld())
            moveSettled_.start();
        else
            moveEnded();
    });
    winId();  // the native window exists from now on, so its hints can be written
    form_.attach(this);
    takeMonitorScale();
    geometryChanged();
    regionChanged();
    attributesChanged();
    visibilityChanged();
}

FormWindow::~FormWindow() { form_.attach(nullptr); }

void FormWindow::setAbove(bool on) {
    above_ = on;
    if (isVisible()) hints_.changeAbove(xid(), on);
}

void FormWindow::moveEnded() {
    // On a monitor of another scale the window keeps to it: the edges it was near stay put,
    // so a window dropped by the right edge grows to the left, not off the monitor.
    const int32_t n = scales_.scaleAt(form_.pixelBounds());
    if (n == form_.scale()) return;
    if (const auto monitor = scales_.monitorAt(form_.pixelBounds()))
        form_.setScaleOn(n, *monitor);
    else
        form_.setScale(n);
}

bool FormWindow::takeMonitorScale() {
    // The window's rectangle at scale 1, which the scale does not move: a window larger at
    // its new scale may reach over to a monitor of another, and must not go back and forth.
    const int32_t n = scales_.scaleAt(form_.pixelBounds());
    if (n == form_.scale()) return false;
    form_.setScale(n);
    return true;
}

bool FormWindow::buttonHeld() const {
    xcb_connection_t* c = connection();
    const Reply<xcb_query_pointer_reply_t> r(xcb_query_pointer_reply(c, xcb_query_pointer(c, xid()), nullptr));
    constexpr uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
    return r && (r->mask & kButtons) != 0;
}

void FormWindow::geometryChanged() {
    const forms::Rect b = form_.deviceBounds();
    // The program placed the window elsewhere: the monitor it lies on now gives its scale,
    // and the new scale its geometry.
    if ((b.x != x() || b.y != y()) && takeMonitorScale()) return;
    setFixedSize(b.w, b.h);
    setGeometry(b.x, b.y, b.w, b.h);
}

void FormWindow::visibilityChanged() {
    if (form_.visible() == isVisible()) return;
    if (form_.visible()) {
        // Shown while the program has the keyboard (the main and the shade window standing
        // in for each other), the window takes it over, or it would go back to the window
        // the user left before the click on the program's.
        const bool takeOver = QGuiApplication::focusWindow() != nullptr;
        hints_.statesBeforeShow(xid(), above_, WindowHints::Taskbar::Skip);
        show();
        if (takeOver) activateWindow();
    } else {
        hide();
    }
}

void FormWindow::invalidate(const forms::Rect& area) { update(toQRect(area)); }

bool FormWindow::regionChanged() {
    // X11: not Qt's mask, which goes to the server as one request however long; Qt then
    // keeps no mask of its own to set again over this one.
    const std::optional<forms::Region>& shape = form_.region();
    if (!shape || form_.scale() == 1) return setWindowShape(connection(), xid(), shape);
    return setWindowShape(connection(), xid(), shape->scaled(form_.scale()));
}

void FormWindow::attributesChanged() {
    setWindowTitle(QString::fromStdString(form_.caption()));
    icon_.show(*this, form_.icon());
    setEnabled(form_.enabled());
}

const forms::MenuItem* FormWindow::popupMenu(const forms::Menu& menu) {
    // At the pointer, which may be on another monitor than most of the window.
    const QPoint at = QCursor::pos();
    return popUpMenu(menu, scales_.scaleAt(forms::Point{at.x(), at.y()}));
}

bool FormWindow::event(QEvent* e) {
    switch (e->type()) {
        // Before QWidget's own handling, which drops the pointer of a disabled window: the
        // form still needs the release of a press it heard before it was disabled.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            mouse(static_cast<const QMouseEvent&>(*e));
            return true;
        case QEvent::Wheel:
            wheel(static_cast<const QWheelEvent&>(*e));
            return true;
        case QEvent::Leave:
            // X11: the leave of a press held outside comes after its release.
            if (QGuiApplication::mouseButtons() == Qt::NoButton) form_.pointerLeft();
            break;
        case QEvent::ToolTip:
            toolTip(static_cast<const QHelpEvent&>(*e));
            return true;
        case QEvent::Move:
            // The window manager's moves, the user's drags and the echo of the form's own
            // places alike. The form only records the place, so nothing moves the window again;
            // once the moves stop, the window takes the scale of the monitor it ended on.
            form_.windowMoved(pointOf(geometry().topLeft()));
            moveSettled_.start();
            break;
        default:
            break;
    }
    return QWidget::event(e);
}

void FormWindow::mouse(const QMouseEvent& e) {
    const forms::Point at = form_.fromDevice(pointOf(e.position().toPoint()));
    const int16_t shift = shiftOf(e.modifiers());
    if (e.type() == QEvent::MouseMove) {
        form_.pointerMoved(at, buttonsOf(e.buttons()), shift);
        return;
    }
    const int16_t button = buttonOf(e.button());
    if (button == 0) return;
    if (e.type() == QEvent::MouseButtonRelease) {
        form_.pointerReleased(at, button, shift);
    } else {
        if (!form_.enabled() && onPressWhileDisabled) onPressWhileDisabled();
        // Qt turns the second press of a double-click into the double-click event itself.
        form_.pointerPressed(at, button, shift, e.type() == QEvent::MouseButtonDblClick);
    }
}

void FormWindow::wheel(const QWheelEvent& e) {
    // A notch is 120; a high-resolution wheel or a touchpad sends parts of one, which add up
    // to whole notches here, a turn back taking them away again.
    constexpr int kNotch = 120;
    wheelRest_ += e.angleDelta().y();
    const int notches = wheelRest_ / kNotch;
    wheelRest_ -= notches * kNotch;
    if (notches == 0) return;
    form_.pointerWheel(form_.fromDevice(pointOf(e.position().toPoint())), notches, shiftOf(e.modifiers()));
}

void FormWindow::toolTip(const QHelpEvent& e) {
    const forms::Control* c = form_.enabled() ? form_.controlAt(form_.fromDevice(pointOf(e.pos()))) : nullptr;
    if (c && !c->toolTipText().empty()) {
        QToolTip::setFont(desktopFontAt(form_.scale()));
        QToolTip::showText(e.globalPos(), plainToolTip(c->toolTipText()), this, toQRect(form_.toDevice(c->pixelRect())));
    } else {
        QToolTip::hideText();
    }
}

void FormWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    std::vector<forms::Rect> area;
    for (const QRect& r : e->region()) area.push_back({r.x(), r.y(), r.width(), r.height()});
    FormPainter painter(p, e->region(), scratch_, texts_);
    forms::paintForm(form_, area, painter);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    // Every key stays here, those the form does nothing with too (Escape among them).
    e->accept();
    if (const int16_t code = keyCodeOf(*e)) form_.keyPressed(code, shiftOf(e->modifiers()));
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The window manager's close (Alt+F4, a taskbar's close) is the program's to answer; the
    // window stays, since the program alone shows and hides its windows.
    e->ignore();
    form_.closeRequested();
}

}  // namespace desktop
