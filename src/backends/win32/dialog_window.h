// The window of a dialog form (fixed single border): an ordinary top-level window in the
// desktop's frame, its controls the desktop's own.
//
// Implements: [x] frame with a close box, no minimize or maximize box, not resizable
//             [x] client area of the form's size times the scale of the monitor it opens
//             on (monitor_scale.h), followed on WM_DPICHANGED  [x] placed by the system, its moves
//             told to the form  [x] caption, icon, enabled  [x] back colour
//             [x] owned by no window: a taskbar button  [x] the keyboard focus when shown,
//             kept while it is inactive  [x] the close box and Escape ask the form to close
//             [x] Tab, arrows and access keys  [x] Enter presses the focused button
//             [x] popup menus  [x] destroyed safely from its own handlers
//             [ ] moves asked by the program  [ ] a picture or painting on the dialog
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "forms/form.h"

namespace win32 {

class DialogControls;

class DialogWindow final : public forms::FormView {
public:
    // Made hidden (or shown, when the form is), attached to the form.
    explicit DialogWindow(forms::Form& form);
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;
    // Lets go of the form. Inside one of the window's own handlers (a button that unloads
    // its form) the window is hidden at once and destroyed once that handler has returned.
    ~DialogWindow() override;

    forms::Form& form() const { return form_; }
    HWND hwnd() const { return hwnd_; }

    // The keyboard of the dialogs (Tab, Enter, Escape, access keys): true when the message
    // was a dialog's and has been handled. The message loop asks before dispatching.
    static bool handleDialogMessage(MSG& msg);

    void geometryChanged() override;
    void visibilityChanged() override;
    void invalidate(const forms::Rect& area) override;
    bool regionChanged() override;
    void attributesChanged() override;
    void controlChanged(const forms::Control& control) override;
    const forms::MenuItem* popupMenu(const forms::Menu& menu) override;

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    // Nothing: the system's default handling. The runtime may destroy this object inside:
    // nothing of it is touched after a call into the form.
    std::optional<LRESULT> handle(UINT message, WPARAM wp, LPARAM lp);
    void showIcon();
    void restoreFocus();

    forms::Form& form_;
    HWND hwnd_ = nullptr;
    std::unique_ptr<DialogControls> controls_;
    std::vector<const forms::Image*> shownIcon_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    // The control that had the focus when the dialog was last active.
    HWND focus_ = nullptr;
};

}  // namespace win32
