// Implements: [x] frame and close box  [x] fixed size  [x] placed by the window manager
//             [x] caption, icon, enabled, back colour  [x] above state  [x] keyboard
//             [x] close box and Escape  [x] popup menus  [x] safe retirement
#include "backends/qt/dialog_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <cassert>

#include "backends/qt/popup_menu.h"
#include "backends/qt/qt_values.h"

namespace desktop {

namespace {

// A title with a close box and the window menu; no minimize, maximize or help box. An
// ordinary window, not Qt's dialog type: X11: Qt makes a dialog without a parent transient
// for its own hidden leader window, and a taskbar leaves transient windows out.
constexpr Qt::WindowFlags kDialogFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace

DialogWindow::DialogWindow(forms::Form& form, const WindowHints& hints)
    : QDialog(nullptr, kDialogFlags), form_(&form), hints_(hints), widgets_(*this, form) {
    assert(form.borderStyle() == forms::BorderStyle::FixedSingle && "a skinned form needs a FormWindow");
    setFont(toQFont(form.font(), form.scale()));
    setAutoFillBackground(true);
    winId();  // the native window exists from now on, so its hints can be written
    form.attach(this);
    geometryChanged();
    attributesChanged();
    showBackColour();
    visibilityChanged();
}

// A window destroyed before it was retired (at the end of the run) outlives its form.
DialogWindow::~DialogWindow() = default;

forms::Form& DialogWindow::form() const {
    assert(form_ && "the dialog was retired: its form is unloaded");
    return *form_;
}

void DialogWindow::setAbove(bool on) {
    above_ = on;
    if (isVisible()) hints_.changeAbove(xid(), on);
}

void DialogWindow::retire() {
    widgets_.detach();
    if (form_) form_->attach(nullptr);
    form_ = nullptr;
    hide();
    deleteLater();
}

void DialogWindow::geometryChanged() {
    // The client area's size; the window manager adds its frame around it and places it.
    const forms::Rect b = form_->deviceBounds();
    setFixedSize(b.w, b.h);
}

void DialogWindow::visibilityChanged() {
    if (form_->visible() == isVisible()) return;
    if (form_->visible()) {
        hints_.statesBeforeShow(xid(), above_, WindowHints::Taskbar::Show);
        show();
    } else {
        hide();
    }
}

void DialogWindow::invalidate(const forms::Rect&) {
    // The controls show themselves; only the back colour may have changed under them.
    showBackColour();
}

void DialogWindow::showBackColour() {
    const QColor colour = dialogColour(form_->backColour());
    if (palette().color(QPalette::Window) == colour) return;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void DialogWindow::attributesChanged() {
    setWindowTitle(QString::fromStdString(form_->caption()));
    icon_.show(*this, form_->icon());
    setEnabled(form_->enabled());
}

void DialogWindow::controlChanged(const forms::Control& control) { widgets_.update(control); }

const forms::MenuItem* DialogWindow::popupMenu(const forms::Menu& menu) { return popUpMenu(menu, form_->scale()); }

void DialogWindow::reject() {
    if (form_) form_->closeRequested();
}

bool DialogWindow::event(QEvent* e) {
    // The window manager's placement and the user's moves by the frame: the client area's
    // top-left corner, which is the form's.
    if (e->type() == QEvent::Move && form_) form_->windowMoved({geometry().x(), geometry().y()});
    return QDialog::event(e);
}

void DialogWindow::showEvent(QShowEvent* e) {
    // Not QDialog's, which centres the dialog itself: the window manager places new windows.
    QWidget::showEvent(e);
}

void DialogWindow::closeEvent(QCloseEvent* e) {
    // The close box: the program unloads the form, which hides the window and retires it.
    e->ignore();
    if (form_) form_->closeRequested();
}

void DialogWindow::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Cancel)) {
        reject();
        return;
    }
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Enter presses the focused button and nothing else: a list has already had it.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        return;
    }
    // Not QDialog's, which presses a default button this dialog does not have.
    QWidget::keyPressEvent(e);
}

}  // namespace desktop
