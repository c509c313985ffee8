// Implements: [x] the display of -display or DISPLAY  [x] Qt's platform chosen elsewhere
#include "backends/qt/x_display.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace desktop {

namespace {

// Unset, the program asks for xcb itself; a platform's options follow its name after ':'.
bool usesXcb() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform) return true;
    const std::string_view name(platform);
    return name.substr(0, name.find(':')) == "xcb";
}

// The display named on the command line, as Qt's xcb platform reads it ("--display" too).
const char* displayArgument(int argc, char* argv[]) {
    const char* name = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0) name = argv[++i];
    return name;
}

}  // namespace

std::string xDisplayName(int argc, char* argv[]) {
    const char* name = displayArgument(argc, argv);
    if (!name) name = std::getenv("DISPLAY");
    return name ? name : "";
}

bool xDisplayOpens(int argc, char* argv[]) {
    if (!usesXcb()) return true;
    const char* name = displayArgument(argc, argv);
    xcb_connection_t* c = xcb_connect(name, nullptr);
    const bool opens = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    if (opens) return true;
    if (!name) name = std::getenv("DISPLAY");
    if (name && *name)
        std::fprintf(stderr, "lentix: cannot open the X display '%s'\n", name);
    else
        std::fprintf(stderr, "lentix: cannot open an X display: DISPLAY is not set\n");
    return false;
}

}  // namespace desktop
