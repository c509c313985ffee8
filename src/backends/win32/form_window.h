// The native window of one skinned form: a borderless popup that shows what the form holds
// and passes the pointer to it.
//
// Implements: [x] geometry in device pixels, at the scale of its monitor (monitor_scale.h),
//             taken before the window goes where the program places it, followed on
//             WM_DPICHANGED, kept to its monitor then  [x] visibility  [x] shape (empty shape too)
//             [x] repaint of invalidated rectangles, double-buffered  [x] tooltips
//             [x] caption, icon, enabled  [x] no taskbar button, activated by a press only
//             [x] mouse input, hover and double-clicks too, the pointer held
//             during a press  [x] moves by the user and by the system's move
//             [x] popup menus at the pointer (popup_menu.h)  [x] the pointer's leave
//             [x] the close asked from outside told to the form
//             [x] a press while disabled told to the stacking service
//             [x] mouse wheel, its parts of a notch added up  [x] keys pressed while it
//             has the keyboard (WM_KEYDOWN)
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backends/win32/form_painter.h"
#include "backends/win32/form_tooltips.h"
#include "forms/form.h"

namespace win32 {

class FormWindow final : public forms::FormView {
public:
    explicit FormWindow(forms::Form& form);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow() override;

    forms::Form& form() const { return form_; }
    HWND hwnd() const { return hwnd_; }
    // The tooltip control that shows the controls' tips.
    HWND toolTips() const { return tips_->hwnd(); }

    void geometryChanged() override;
    void visibilityChanged() override;
    void invalidate(const forms::Rect& area) override;
    bool regionChanged() override;
    void attributesChanged() override;
    void controlChanged(const forms::Control& control) override;
    const forms::MenuItem* popupMenu(const forms::Menu& menu) override;

    // Called at each press on the window while its form is disabled (a dialog is open).
    std::function<void()> onPressWhileDisabled;

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void mouse(UINT message, WPARAM wParam, LPARAM lParam);
    void wheel(WPARAM wParam, LPARAM lParam);
    void paint();
    void setIcons();
    // True when the form changed its scale to its monitor's, and with it the window's geometry.
    bool takeMonitorScale();

    forms::Form& form_;
    HWND hwnd_ = nullptr;
    FormPainter painter_;
    std::unique_ptr<FormToolTips> tips_;
    // The icon handles the window shows, made from the form's icon `shownIcon_`.
    HICON smallIcon_ = nullptr;
    HICON bigIcon_ = nullptr;
    std::vector<std::shared_ptr<const forms::Image>> shownIcon_;
    // The system was asked to tell when the pointer leaves; it tells once for each asking.
    bool trackingLeave_ = false;
    // In the system's modal move or size loop.
    bool moving_ = false;
    // Parts of a wheel notch not yet told to the form.
    int wheelRest_ = 0;
};

}  // namespace win32
