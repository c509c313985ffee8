// Implements: [x] no taskbar button
#include "backends/qt/window_hints.h"

#include <cstdlib>
#include <cstring>

namespace desktop {

namespace {

xcb_intern_atom_cookie_t ask(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t answer(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = r ? r->atom : XCB_NONE;
    std::free(r);
    return atom;
}

}  // namespace

WindowHints::WindowHints(xcb_connection_t* connection) : c_(connection) {
    // Both questions go out before either answer is awaited: one round trip.
    const auto state = ask(c_, "_NET_WM_STATE");
    const auto skip = ask(c_, "_NET_WM_STATE_SKIP_TASKBAR");
    netWmState_ = answer(c_, state);
    skipTaskbar_ = answer(c_, skip);
}

void WindowHints::skipTaskbar(xcb_window_t window) const {
    if (netWmState_ == XCB_NONE || skipTaskbar_ == XCB_NONE) return;
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, netWmState_, XCB_ATOM_ATOM, 32, 1, &skipTaskbar_);
}

}  // namespace desktop
