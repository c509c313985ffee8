// Window manager hints that Qt has no API for, or whose Qt API would recreate the window.
//
// Implements: [x] no taskbar button, or one for the dialogs  [x] above state, on mapped and
//             unmapped windows
//             [ ] pager hints
#pragma once

#include <xcb/xcb.h>

namespace desktop {

class WindowHints {
public:
    WindowHints(xcb_connection_t* connection, xcb_window_t root);

    // Whether the window has a button in the taskbar: the skinned windows have none, the
    // dialogs are ordinary windows.
    enum class Taskbar { Skip, Show };
    // X11: the state of an unmapped window is the client's to write, and the window manager
    // clears it when the window is withdrawn, so this goes before every show: no taskbar
    // button (_NET_WM_STATE_SKIP_TASKBAR) unless `taskbar` asks for one, and above ordinary
    // windows when `above` (_NET_WM_STATE_ABOVE). Qt merges its own states in.
    void statesBeforeShow(xcb_window_t window, bool above, Taskbar taskbar) const;
    // X11: a mapped window's state belongs to the window manager, which is asked to add or
    // remove _NET_WM_STATE_ABOVE. Qt's stays-on-top flag would do the same, but Qt 6 then
    // recreates the native window at its next show, which loses its id and these hints.
    void changeAbove(xcb_window_t window, bool above) const;

private:
    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_atom_t netWmState_ = XCB_NONE;
    xcb_atom_t skipTaskbar_ = XCB_NONE;
    xcb_atom_t above_ = XCB_NONE;
};

}  // namespace desktop
