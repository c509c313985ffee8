// Window manager hints that Qt has no API for.
//
// Implements: [x] no taskbar button  [ ] pager hints
#pragma once

#include <xcb/xcb.h>

namespace desktop {

class WindowHints {
public:
    explicit WindowHints(xcb_connection_t* connection);

    // X11: keeps the window out of the taskbar through _NET_WM_STATE_SKIP_TASKBAR. The state
    // of an unmapped window is the client's to write, and the window manager clears it when
    // the window is withdrawn, so this goes before every show. Qt merges its own states in.
    void skipTaskbar(xcb_window_t window) const;

private:
    xcb_connection_t* c_;
    xcb_atom_t netWmState_ = XCB_NONE;
    xcb_atom_t skipTaskbar_ = XCB_NONE;
};

}  // namespace desktop
