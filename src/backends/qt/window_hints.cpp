// Implements: [x] no taskbar button  [x] above state
#include "backends/qt/window_hints.h"

#include <vector>

#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

// The actions of a _NET_WM_STATE request.
constexpr uint32_t kStateRemove = 0;
constexpr uint32_t kStateAdd = 1;
// The request comes from an ordinary application.
constexpr uint32_t kSourceApplication = 1;

}  // namespace

WindowHints::WindowHints(xcb_connection_t* connection, xcb_window_t root) : c_(connection), root_(root) {
    const auto atoms = internAtoms(c_, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_ABOVE"});
    netWmState_ = atoms[0];
    skipTaskbar_ = atoms[1];
    above_ = atoms[2];
}

void WindowHints::statesBeforeShow(xcb_window_t window, bool above, Taskbar taskbar) const {
    if (netWmState_ == XCB_NONE) return;
    std::vector<xcb_atom_t> states;
    if (taskbar == Taskbar::Skip && skipTaskbar_ != XCB_NONE) states.push_back(skipTaskbar_);
    if (above && above_ != XCB_NONE) states.push_back(above_);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, netWmState_, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}

void WindowHints::changeAbove(xcb_window_t window, bool above) const {
    if (netWmState_ == XCB_NONE || above_ == XCB_NONE) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = netWmState_;
    message.data.data32[0] = above ? kStateAdd : kStateRemove;
    message.data.data32[1] = above_;
    message.data.data32[3] = kSourceApplication;
    xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c_);
}

}  // namespace desktop
