// The tooltips of a skinned window's controls, in the desktop's tooltip control: one tool
// for each shown control with a tip, over the control's rectangle.
//
// Implements: [x] tips that follow the controls' text, place and visibility
//             [x] shown over a window that is never active  [x] the topmost control's tip
//                 where controls overlap  [ ] a control without a tip hiding one below it
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "forms/form.h"

namespace win32 {

class FormToolTips {
public:
    explicit FormToolTips(HWND window);
    FormToolTips(const FormToolTips&) = delete;
    FormToolTips& operator=(const FormToolTips&) = delete;
    ~FormToolTips();

    // Brings the tools in step with the form's controls; cheap when nothing changed.
    void update(const forms::Form& form);
    HWND hwnd() const { return tips_; }

private:
    struct Tool {
        forms::Rect rect;
        std::wstring text;
        bool operator==(const Tool&) const = default;
    };

    HWND window_;
    HWND tips_ = nullptr;
    std::vector<Tool> tools_;
};

}  // namespace win32
