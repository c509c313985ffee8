// Another X client's hold on the keyboard, for the tests of the program's hotkeys and its
// keyboard grab.
//
// usage: key_grabber hold-copy-hotkey   grabs Ctrl+Alt+C on the root window, says "held" on
//                                       the standard output and keeps it until killed
//        key_grabber hold-keyboard      grabs the whole keyboard, as an open menu does, says
//                                       "held" and keeps it until killed
//        key_grabber take-keyboard      grabs the whole keyboard for a moment: status 0 when
//                                       it could, 1 when another client holds it
//        key_grabber catch-keys X Y     a white window titled "Key catcher" at (X, Y), as a
//                                       terminal is: it says "key" and the key's code on the
//                                       standard output for each key pressed while it has
//                                       the keyboard, and "press" or "release" and the
//                                       button's number for each one that reaches it, until
//                                       killed
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_keycode_t keycodeOf(xcb_connection_t* c, xcb_keysym_t sym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* r =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
    if (!r) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
    xcb_keycode_t found = 0;
    for (int i = 0; i < count && found == 0; ++i)
        if (syms[i * r->keysyms_per_keycode] == sym) found = static_cast<xcb_keycode_t>(setup->min_keycode + i);
    std::free(r);
    return found;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (std::strcmp(argv[1], "hold-copy-hotkey") == 0) {
        const xcb_keycode_t code = keycodeOf(c, 'c');
        const uint16_t mods = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
        if (code == 0) return 2;
        if (xcb_generic_error_t* e = xcb_request_check(
                c, xcb_grab_key_checked(c, 1, root, mods, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC))) {
            std::free(e);
            return 1;
        }
        std::puts("held");
        std::fflush(stdout);
        while (xcb_generic_event_t* e = xcb_wait_for_event(c)) std::free(e);
        return 0;
    }
    if (std::strcmp(argv[1], "hold-keyboard") == 0) {
        xcb_grab_keyboard_reply_t* r = xcb_grab_keyboard_reply(
            c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        const bool took = r && r->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(r);
        if (!took) return 1;
        std::puts("held");
        std::fflush(stdout);
        while (xcb_generic_event_t* e = xcb_wait_for_event(c)) std::free(e);
        return 0;
    }
    if (std::strcmp(argv[1], "take-keyboard") == 0) {
        xcb_grab_keyboard_reply_t* r = xcb_grab_keyboard_reply(
            c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        const bool took = r && r->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(r);
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_flush(c);
        xcb_disconnect(c);
        return took ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "catch-keys") == 0) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = {screen->white_pixel,
                                   XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, static_cast<int16_t>(std::atoi(argv[2])),
                          static_cast<int16_t>(std::atoi(argv[3])), 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        const char title[] = "Key catcher";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof title - 1, title);
        // ICCCM WM_HINTS: the input field set, so that the window manager gives it the keyboard;
        // WM_NORMAL_HINTS: the place is the user's (USPosition), which the window manager keeps.
        const uint32_t hints[9] = {1, 1};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
        const uint32_t size[18] = {1, static_cast<uint32_t>(std::atoi(argv[2])), static_cast<uint32_t>(std::atoi(argv[3]))};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, size);
        xcb_map_window(c, w);
        xcb_flush(c);
        while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
            const uint8_t type = e->response_type & 0x7f;
            const char* what = type == XCB_KEY_PRESS      ? "key"
                               : type == XCB_BUTTON_PRESS   ? "press"
                               : type == XCB_BUTTON_RELEASE ? "release"
                                                            : nullptr;
            if (what) {
                // Key and button events keep their code in the same place.
                std::printf("%s %u\n", what, static_cast<unsigned>(reinterpret_cast<xcb_key_press_event_t*>(e)->detail));
                std::fflush(stdout);
            }
            std::free(e);
        }
        return 0;
    }
    return 2;
}
