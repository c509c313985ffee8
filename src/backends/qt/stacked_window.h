// A top-level window of the program as the stacking service reaches it: a skinned window
// or a dialog.
#pragma once

#include <xcb/xcb.h>

#include "forms/form.h"

namespace desktop {

class StackedWindow {
public:
    // The form the window shows.
    virtual forms::Form& form() const = 0;
    // The native X11 window, which lives as long as this object.
    virtual xcb_window_t xid() const = 0;
    virtual bool shown() const = 0;
    // Whether the window manager keeps the window above ordinary windows. Set on a hidden
    // window, it takes effect when the window is shown.
    virtual bool above() const = 0;
    virtual void setAbove(bool on) = 0;

protected:
    ~StackedWindow() = default;
};

}  // namespace desktop
