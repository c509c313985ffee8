// The window of a dialog form: an ordinary window in the desktop's frame, its controls the
// desktop's own.
#pragma once

#include <windows.h>

#include "forms/form.h"

namespace win32 {

class DialogWindow final : public forms::FormView {
public:
    // Made hidden, attached to the form.
    explicit DialogWindow(forms::Form& form);
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;
    ~DialogWindow() override;

    forms::Form& form() const { return form_; }
    HWND hwnd() const { return hwnd_; }

    // The keyboard of the dialogs (Tab, Enter, Escape, access keys): true when the message
    // was a dialog's and has been handled. The message loop asks before dispatching.
    static bool handleDialogMessage(MSG& msg);

    void geometryChanged() override;
    void visibilityChanged() override;
    void invalidate(const forms::Rect& area) override;
    void regionChanged() override;
    void attributesChanged() override;
    void controlChanged(const forms::Control& control) override;
    std::optional<size_t> popupMenu(const forms::Menu& menu) override;

private:
    forms::Form& form_;
    HWND hwnd_ = nullptr;
};

}  // namespace win32
