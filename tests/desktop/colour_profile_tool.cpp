// Puts the test profiles where X11 publishes a monitor's profile, and paints raw pixels on
// the root window, for the desktop tests of the colour values.
//
// usage: colour_profile_tool put root|OUTPUT PROFILE   the profile by its name in
//                                                      support/test_profiles.h, or "none"
//        colour_profile_tool fill X Y W H PIXEL        PIXEL the screen's raw value, in hex
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/test_profiles.h"

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "colour_profile_tool: %s\n", why.c_str());
    return 1;
}

bool checked(xcb_connection_t* c, xcb_void_cookie_t cookie) {
    xcb_generic_error_t* e = xcb_request_check(c, cookie);
    std::free(e);
    return e == nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

xcb_randr_output_t outputNamed(xcb_connection_t* c, xcb_window_t root, const std::string& name) {
    auto* res = xcb_randr_get_screen_resources_current_reply(c, xcb_randr_get_screen_resources_current(c, root), nullptr);
    if (!res) return XCB_NONE;
    xcb_randr_output_t found = XCB_NONE;
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(res);
    for (int i = 0; i < xcb_randr_get_screen_resources_current_outputs_length(res) && !found; ++i) {
        auto* info = xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, outputs[i], res->config_timestamp), nullptr);
        if (info && std::string(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info)),
                                xcb_randr_get_output_info_name_length(info)) == name)
            found = outputs[i];
        std::free(info);
    }
    std::free(res);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return fail("cannot open the display");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "put") {
        const xcb_atom_t icc = atom(c, "_ICC_PROFILE");
        const bool none = args[2] == "none";
        const std::vector<uint8_t> bytes = none ? std::vector<uint8_t>{} : test_profiles::named(args[2]);
        if (!none && bytes.empty()) return fail("no test profile is named " + args[2]);
        const auto length = static_cast<uint32_t>(bytes.size());
        if (args[1] == "root") {
            const bool ok = none ? checked(c, xcb_delete_property_checked(c, screen->root, icc))
                                 : checked(c, xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, screen->root, icc,
                                                                          XCB_ATOM_CARDINAL, 8, length, bytes.data()));
            return ok ? 0 : fail("the server refused the root's property");
        }
        const xcb_randr_output_t output = outputNamed(c, screen->root, args[1]);
        if (!output) return fail("no output is named " + args[1]);
        const bool ok = none ? checked(c, xcb_randr_delete_output_property_checked(c, output, icc))
                             : checked(c, xcb_randr_change_output_property_checked(c, output, icc, XCB_ATOM_CARDINAL, 8,
                                                                                   XCB_PROP_MODE_REPLACE, length,
                                                                                   bytes.data()));
        return ok ? 0 : fail("the server refused the output's property");
    }
    if (args.size() == 6 && args[0] == "fill") {
        const uint32_t pixel = static_cast<uint32_t>(std::stoul(args[5], nullptr, 16));
        const xcb_gcontext_t gc = xcb_generate_id(c);
        const uint32_t values[] = {pixel, XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS};
        xcb_create_gc(c, gc, screen->root, XCB_GC_FOREGROUND | XCB_GC_SUBWINDOW_MODE, values);
        const xcb_rectangle_t r{static_cast<int16_t>(std::stoi(args[1])), static_cast<int16_t>(std::stoi(args[2])),
                                static_cast<uint16_t>(std::stoi(args[3])), static_cast<uint16_t>(std::stoi(args[4]))};
        return checked(c, xcb_poly_fill_rectangle_checked(c, screen->root, gc, 1, &r)) ? 0 : fail("could not paint");
    }
    return fail("usage: colour_profile_tool put root|OUTPUT PROFILE | fill X Y W H PIXEL");
}
