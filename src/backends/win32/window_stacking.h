// The program's windows on Windows: the dialogs' windows made and taken away as their forms
// load and unload, and every window stacked and moved through the system.
//
// Implements: [x] a dialog window for each dialog loaded, retired when it unloads
//             [x] always on top (HWND_TOPMOST) and back among ordinary windows
//                 (HWND_NOTOPMOST), never activating, moving or showing a window, on
//                 dialogs too  [x] a dialog brought to the front, active, by a press on the
//                 window it disabled  [x] the system's modal move of the skinned windows
#pragma once

// Before <windows.h>, whose macros carry the names of the tray's message numbers.
#include "platform/services.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace win32 {

class DialogWindow;
class FormWindow;

class WindowStacking final : public platform::Windows {
public:
    WindowStacking();
    WindowStacking(const WindowStacking&) = delete;
    WindowStacking& operator=(const WindowStacking&) = delete;
    ~WindowStacking() override;

    // Puts a skinned form's window under these operations; it must outlive them.
    void add(FormWindow& window);

    // A dialog form (fixed single border) gets a window of its own, hidden.
    void open(forms::Form& form) override;
    void close(forms::Form& form) override;
    void setTopmost(forms::Form& form) override;
    void clearTopmost(forms::Form& form) override;
    void dragMove(forms::Form& form) override;
    bool ownWindowAt(forms::Point p) override;

private:
    HWND windowOf(const forms::Form& form) const;
    void keepDialogInFront() const;

    std::vector<FormWindow*> skinned_;
    std::vector<std::unique_ptr<DialogWindow>> dialogs_;
};

}  // namespace win32
