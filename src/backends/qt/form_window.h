// The native window of one form: a frameless top-level that shows what the form holds and
// passes the pointer to it.
//
// Implements: [x] geometry in device pixels  [x] visibility  [x] shape (empty shape too)
//             [x] repaint of invalidated rectangles  [x] tooltips  [x] caption, icon, enabled
//             [x] no taskbar button, activated by a press only
//             [x] mouse input, hover and leave too  [x] the window manager's close
//             [x] above state kept across hide and show  [x] moves made by the window manager
//             [x] popup menus at the pointer (popup_menu.h)  [x] stacked like the dialogs
//             [x] the scale of its monitor, taken when made, placed or moved there
//             [x] mouse wheel, its parts of a notch added up  [x] keys pressed while it
//             has the keyboard
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <functional>

#include "backends/qt/laid_out_texts.h"
#include "backends/qt/monitor_scales.h"
#include "backends/qt/stacked_window.h"
#include "backends/qt/window_hints.h"
#include "backends/qt/window_icon.h"
#include "forms/form.h"

class QHelpEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace desktop {

class FormWindow final : public QWidget, public forms::FormView, public StackedWindow {
public:
    FormWindow(forms::Form& form, const WindowHints& hints, const MonitorScales& scales);
    ~FormWindow() override;

    forms::Form& form() const override { return form_; }
    xcb_window_t xid() const override { return static_cast<xcb_window_t>(winId()); }
    bool shown() const override { return isVisible(); }
    bool above() const override { return above_; }
    void setAbove(bool on) override;

    void geometryChanged() override;
    void visibilityChanged() override;
    void invalidate(const forms::Rect& area) override;
    bool regionChanged() override;
    void attributesChanged() override;
    const forms::MenuItem* popupMenu(const forms::Menu& menu) override;

    // A move of the window has ended: it takes the scale of the monitor it is on now.
    void moveEnded();

    // Called at each press on the window while its form is disabled (a dialog is open).
    std::function<void()> onPressWhileDisabled;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void mouse(const QMouseEvent& e);
    void wheel(const QWheelEvent& e);
    void toolTip(const QHelpEvent& e);
    // True when the form changed its scale, and with it the window's geometry.
    bool takeMonitorScale();
    bool buttonHeld() const;

    forms::Form& form_;
    const WindowHints& hints_;
    const MonitorScales& scales_;
    // Runs out once the window has stopped moving; a move by the window manager says no
    // more of its end than that.
    QTimer moveSettled_;
    bool above_ = false;
    WindowIcon icon_;
    // Parts of a wheel notch not yet told to the form.
    int wheelRest_ = 0;
    QImage scratch_;  // the painter's, between paints
    LaidOutTexts texts_;
};

}  // namespace desktop
