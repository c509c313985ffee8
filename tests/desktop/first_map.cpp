// The size a window has when it is first mapped, for the tests of windows that must show at
// their scale from the first moment, not at another size first.
//
// usage: first_map TITLE   says "watching" once it watches the root window, then, when a
//                          window titled TITLE is first mapped, "x y width height" of it at
//                          that moment, and ends
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

struct Place {
    int x = 0, y = 0, w = 0, h = 0;
};

std::string titleOf(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    if (!r) return {};
    std::string title(static_cast<const char*>(xcb_get_property_value(r)), static_cast<size_t>(xcb_get_property_value_length(r)));
    std::free(r);
    return title;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The root's children are made, configured and mapped in the order the server does it,
    // with no window to select on first, so no change can slip by.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // the selection is in place
    std::puts("watching");
    std::fflush(stdout);
    std::map<xcb_window_t, Place> places;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* n = reinterpret_cast<const xcb_create_notify_event_t*>(e);
                places[n->window] = {n->x, n->y, n->width, n->height};
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* n = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
                places[n->window] = {n->x, n->y, n->width, n->height};
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* n = reinterpret_cast<const xcb_map_notify_event_t*>(e);
                if (titleOf(c, n->window) == argv[1]) {
                    const Place& p = places[n->window];
                    std::printf("%d %d %d %d\n", p.x, p.y, p.w, p.h);
                    return 0;
                }
                break;
            }
            default:
                break;
        }
        std::free(e);
    }
    return 1;
}
