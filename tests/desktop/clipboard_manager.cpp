// A clipboard manager for the tests, as the freedesktop convention has one: it holds the
// CLIPBOARD_MANAGER selection and, asked for SAVE_TARGETS, asks the CLIPBOARD's owner for
// its targets and its UTF8_STRING text, then answers the request and serves the text on the
// CLIPBOARD itself. It says on the standard output "managing" once it holds its selection,
// then "save-targets", "targets" and the owner's targets' names, and "saved" and the text;
// where the owner offers image/png, "saved image/png" and the picture's size in bytes.
//
// usage: clipboard_manager            runs until killed
//        clipboard_manager silent     holds the selection and answers nothing, as a hung
//                                     manager would
//        clipboard_manager png FILE   also writes the image/png it saved to FILE
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_connection_t* c = nullptr;
xcb_window_t window = XCB_NONE;

xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

std::string nameOf(xcb_atom_t a) {
    xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
    std::string name = r ? std::string(xcb_get_atom_name_name(r), static_cast<size_t>(xcb_get_atom_name_name_length(r))) : "";
    std::free(r);
    return name;
}

// The CLIPBOARD converted to `target` into a property of this window, as its owner sends it.
std::string fetch(xcb_atom_t clipboard, xcb_atom_t target, xcb_atom_t property) {
    xcb_convert_selection(c, window, clipboard, target, property, XCB_CURRENT_TIME);
    xcb_flush(c);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const bool notify = (e->response_type & 0x7F) == XCB_SELECTION_NOTIFY;
        const bool got = notify && reinterpret_cast<xcb_selection_notify_event_t*>(e)->property != XCB_NONE;
        std::free(e);
        if (!notify) continue;
        if (!got) return "";
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr);
        std::string value = r ? std::string(static_cast<const char*>(xcb_get_property_value(r)),
                                            static_cast<size_t>(xcb_get_property_value_length(r)))
                              : "";
        std::free(r);
        return value;
    }
    return "";
}

void answer(const xcb_selection_request_event_t& q, xcb_atom_t property) {
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = q.time;
    n.requestor = q.requestor;
    n.selection = q.selection;
    n.target = q.target;
    n.property = property;
    xcb_send_event(c, 0, q.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
    xcb_flush(c);
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool silent = argc > 1 && std::strcmp(argv[1], "silent") == 0;
    const char* pngFile = argc > 2 && std::strcmp(argv[1], "png") == 0 ? argv[2] : nullptr;
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    window = xcb_generate_id(c);
    xcb_create_window(c, 0, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t manager = atom("CLIPBOARD_MANAGER"), saveTargets = atom("SAVE_TARGETS"), clipboard = atom("CLIPBOARD"),
                     targets = atom("TARGETS"), utf8 = atom("UTF8_STRING"), property = atom("MANAGER_FETCHED");
    xcb_set_selection_owner(c, window, manager, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, manager), nullptr);
    const bool managing = owner && owner->owner == window;
    std::free(owner);
    if (!managing) return 1;
    std::puts("managing");
    std::fflush(stdout);

    std::string saved;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        if ((e->response_type & 0x7F) != XCB_SELECTION_REQUEST) {
            std::free(e);
            continue;
        }
        const xcb_selection_request_event_t q = *reinterpret_cast<xcb_selection_request_event_t*>(e);
        std::free(e);
        if (q.selection == manager && q.target == saveTargets) {
            std::puts("save-targets");
            std::fflush(stdout);
            if (silent) continue;
            const std::string list = fetch(clipboard, targets, property);
            std::vector<xcb_atom_t> atoms(list.size() / sizeof(xcb_atom_t));
            std::memcpy(atoms.data(), list.data(), atoms.size() * sizeof(xcb_atom_t));
            std::string names = "targets";
            for (const xcb_atom_t a : atoms) names += " " + nameOf(a);
            std::puts(names.c_str());
            saved = fetch(clipboard, utf8, property);
            std::printf("saved %s\n", saved.c_str());
            const xcb_atom_t png = atom("image/png");
            if (std::find(atoms.begin(), atoms.end(), png) != atoms.end()) {
                const std::string picture = fetch(clipboard, png, property);
                std::printf("saved image/png %zu\n", picture.size());
                if (FILE* f = pngFile ? std::fopen(pngFile, "wb") : nullptr) {
                    std::fwrite(picture.data(), 1, picture.size(), f);
                    std::fclose(f);
                }
            }
            std::fflush(stdout);
            xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
            answer(q, q.property);
        } else if (q.selection == clipboard && q.target == utf8) {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, q.requestor, q.property, utf8, 8, static_cast<uint32_t>(saved.size()),
                                saved.data());
            answer(q, q.property);
        } else {
            answer(q, XCB_NONE);
        }
    }
    return 0;
}
