// The program's windows on X11: the dialogs' windows made and taken away as their forms
// load and unload, and every window stacked and moved through the window manager.
//
// Implements: [x] a dialog window for each dialog loaded, retired when it unloads
//             [x] always on top (_NET_WM_STATE_ABOVE) without activating or recreating,
//                 on dialogs too, set before they are first shown
//             [x] back among ordinary windows, in front of them  [x] hidden windows stay hidden
//             [x] a dialog kept in front of the window it disabled, which a click on it
//                 would raise  [x] drag-move of the skinned windows (window_drag.h)
//             [x] dialogs at the main window's scale
//             [ ] stacking without a window manager
#pragma once

#include <xcb/xcb.h>

#include <memory>
#include <vector>

#include "backends/qt/window_drag.h"
#include "backends/qt/window_hints.h"
#include "platform/services.h"

namespace desktop {

class DialogWindow;
class FormWindow;
class StackedWindow;

class WindowStacking final : public platform::Windows {
public:
    WindowStacking(xcb_connection_t* connection, xcb_window_t root, const WindowHints& hints);
    WindowStacking(const WindowStacking&) = delete;
    WindowStacking& operator=(const WindowStacking&) = delete;
    ~WindowStacking() override;

    // Puts a skinned form's window under these operations; it must outlive them.
    void add(FormWindow& window);
    // The dialogs open at this window's scale, so that they match it; it must outlive them.
    void setMainWindow(const FormWindow& main) { main_ = &main; }

    // A dialog form (fixed single border) gets a window of its own, hidden.
    void open(forms::Form& form) override;
    void close(forms::Form& form) override;
    void setTopmost(forms::Form& form) override;
    void clearTopmost(forms::Form& form) override;
    void dragMove(forms::Form& form) override;
    bool ownWindowAt(forms::Point p) override;

private:
    StackedWindow& windowOf(const forms::Form& form) const;
    // X11: a click on a disabled window still makes the window manager raise it and call it
    // the active window, where the classic desktop leaves it be; the dialog open over it
    // comes back in front, active.
    void keepDialogInFront() const;
    // Brings a shown window to the top of its band, without activating it.
    void raise(const StackedWindow& window) const;

    xcb_connection_t* c_;
    const WindowHints& hints_;
    std::vector<FormWindow*> skinned_;
    const FormWindow* main_ = nullptr;
    std::vector<std::unique_ptr<DialogWindow>> dialogs_;
    WindowDrag drag_;
};

}  // namespace desktop
