// The stacking and moving of the program's windows on X11, through the window manager.
//
// Implements: [x] always on top (_NET_WM_STATE_ABOVE) without activating or recreating
//             [x] back among ordinary windows, in front of them  [x] hidden windows stay hidden
//             [x] drag-move (window_drag.h)  [ ] stacking without a window manager
#pragma once

#include <xcb/xcb.h>

#include <vector>

#include "backends/qt/window_drag.h"
#include "platform/services.h"

namespace desktop {

class FormWindow;

class WindowStacking final : public platform::Windows {
public:
    WindowStacking(xcb_connection_t* connection, xcb_window_t root);

    // Puts the form's window under these operations; it must outlive them.
    void add(FormWindow& window);

    void open(forms::Form& form) override;
    void close(forms::Form& form) override;
    void setTopmost(forms::Form& form) override;
    void clearTopmost(forms::Form& form) override;
    void dragMove(forms::Form& form) override;

private:
    FormWindow& windowOf(const forms::Form& form) const;
    // Brings a shown window to the top of its band, without activating it.
    void raise(const FormWindow& window) const;

    xcb_connection_t* c_;
    std::vector<FormWindow*> windows_;
    WindowDrag drag_;
};

}  // namespace desktop
