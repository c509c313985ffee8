// The native window of a dialog form (fixed single border): a modeless dialog in the
// desktop's frame, with the desktop's own widgets for its controls.
//
// Implements: [x] frame with a close box, no minimize or maximize box  [x] fixed client size
//             [x] placed by the window manager, its moves told to the form
//             [x] caption, icon, enabled  [x] back colour  [x] above state before the
//             first show  [x] a taskbar button, the keyboard focus when shown
//             [x] the close box and Escape ask the form to close  [x] Enter presses the
//             focused button  [x] popup menus  [x] retired safely from its own handlers
//             [ ] moves asked by the program  [ ] a picture or painting on the dialog
#pragma once

#include <QDialog>

#include "backends/qt/dialog_widgets.h"
#include "backends/qt/stacked_window.h"
#include "backends/qt/window_hints.h"
#include "backends/qt/window_icon.h"
#include "forms/form.h"

namespace desktop {

class DialogWindow final : public QDialog, public forms::FormView, public StackedWindow {
public:
    DialogWindow(forms::Form& form, const WindowHints& hints);
    ~DialogWindow() override;

    forms::Form& form() const override;
    xcb_window_t xid() const override { return static_cast<xcb_window_t>(winId()); }
    bool shown() const override { return isVisible(); }
    bool above() const override { return above_; }
    void setAbove(bool on) override;

    // The form was unloaded: hides the window, lets go of the form and deletes the window
    // once control is back in the event loop, as this may run inside one of its own
    // widgets' handlers (a button that unloads the form).
    void retire();

    void geometryChanged() override;
    void visibilityChanged() override;
    void invalidate(const forms::Rect& area) override;
    bool regionChanged() override { return true; }
    void attributesChanged() override;
    void controlChanged(const forms::Control& control) override;
    const forms::MenuItem* popupMenu(const forms::Menu& menu) override;

    // Qt's own rejection (Escape) asks the form to close, as the close box does; the
    // program hides and unloads it.
    void reject() override;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showBackColour();

    forms::Form* form_;  // null once retired
    const WindowHints& hints_;
    bool above_ = false;
    WindowIcon icon_;
    DialogWidgets widgets_;
};

}  // namespace desktop
