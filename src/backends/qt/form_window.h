// The native window of one form: a frameless top-level that shows what the form holds.
//
// Implements: [x] geometry in device pixels  [x] visibility  [x] shape (empty shape too)
//             [x] repaint of invalidated rectangles  [x] tooltips  [x] caption, icon, enabled
//             [x] no taskbar button, not activated when shown
//             [ ] mouse input  [ ] stacking  [ ] moves made by the window manager
#pragma once

#include <QWidget>

#include "backends/qt/window_hints.h"
#include "forms/form.h"

namespace desktop {

class FormWindow final : public QWidget, public forms::FormView {
public:
    FormWindow(forms::Form& form, const WindowHints& hints);
    ~FormWindow() override;

    void geometryChanged() override;
    void visibilityChanged() override;
    void invalidate(const forms::Rect& area) override;
    void regionChanged() override;
    void attributesChanged() override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    forms::Form& form_;
    const WindowHints& hints_;
};

}  // namespace desktop
