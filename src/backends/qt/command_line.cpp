// Implements: [x] --help, -h, --version  [x] --pick  [x] Qt's options passed through, with one dash or two
//             [x] status 2 and the usage for anything else
#include "backends/qt/command_line.h"

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace desktop {

namespace {

constexpr const char* kUsage = "Usage: lentix [--help] [--version] [--pick] [Qt option...]\n";

constexpr const char* kHelp =
    "Lentix magnifies the screen around the mouse pointer and picks the colour under it:\n"
    "the pointer's coordinates, the colour as a swatch, as red, green and blue and as\n"
    "#RRGGBB, and a view from 10 % to 1000 %, in a skinned window on the X11 desktop.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "      --pick     enter pick mode: in the running Lentix, else in a new one\n"
    "  -display NAME  the X display to use instead of DISPLAY; Qt's other options, such as\n"
    "                 -style NAME, work as in every Qt program\n"
    "\n"
    "On the window: drag the title strip to move it, double-click it to roll the window up,\n"
    "and press the right button on it for the menu: Change Skin, Refresh Display, Copy\n"
    "Colour, Colour Format, Recent Colours, Hold, Mark Picked Pixel, Pick Mode, Zoom, Copy\n"
    "View as Picture, Save View..., About and Exit. The buttons roll the window up, hide it\n"
    "in the notification area (its icon brings it back where it was), end the program, lay\n"
    "a pixel grid over the view and keep the window on top. The mouse wheel zooms through\n"
    "the stops 10, 20, 50, 100 ... 1000 %, with Shift by 10 %; Keep Zoom in the Zoom menu\n"
    "keeps the zoom for the next start. A click on the swatch or the HTML readout copies\n"
    "the colour, in the chosen format; a middle click on the view holds it. Lentix never\n"
    "samples its own windows: on them it keeps the colour last sampled outside, which the\n"
    "click, Copy Colour and Hold take.\n"
    "A click gives the window the keyboard: Ctrl+C copies, + and - zoom, H holds and P\n"
    "enters pick mode.\n"
    "\n"
    "Hotkeys: Ctrl+Alt+C copies the colour under the pointer, Ctrl+Alt+H holds it and\n"
    "Ctrl+Alt+P enters pick mode, where the arrows move the pointer by a pixel (with Shift\n"
    "by ten), + and - zoom, Enter, Space, C or a left click copy and leave, H holds, and\n"
    "Escape, another button or Ctrl+Alt+P leave. A copy while the window is hidden is told\n"
    "by a desktop notification. Ctrl+Alt+S copies the zoom view as a picture.\n"
    "\n"
    "Settings: ${XDG_CONFIG_HOME:-~/.config}/lentix/settings.reg keeps the window's place,\n"
    "the grid, on top, the skin, the colour format, the recent colours, the zoom, the\n"
    "notice of a copy (CopyNotice) and the hotkeys (HotkeyCopy, HotkeyHold, HotkeyPick,\n"
    "HotkeySnapshot, such as \"Ctrl+Alt+C\"; one that is no key combination is told at the\n"
    "start).\n"
    "Skins: the built-in skin is Skins/Rdx6g/Rdx6g.ini in the program's folder, which is\n"
    "../share/lentix beside the executable once installed; Change Skin opens another skin's\n"
    "INI file. More in the manual page, lentix(1).\n";

// Qt's options (QGuiApplication's, QApplication's and the xcb platform's) that take the next
// argument as their value; Qt reads each with one dash or two.
constexpr std::string_view kQtOptionsWithValue[] = {
    "display", "geometry", "name", "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "title", "visual",
};
// Qt's options that stand alone, or carry their value after '='.
constexpr std::string_view kQtFlags[] = {"dograb", "nograb", "reverse", "sync", "widgetcount"};
constexpr std::string_view kQtOptionsWithEquals[] = {"dialogs=", "fontengine=", "qmljsdebugger=", "style=", "stylesheet="};

template <std::size_t n>
bool listed(const std::string_view (&names)[n], std::string_view name) {
    for (const std::string_view listedName : names)
        if (listedName == name) return true;
    return false;
}

bool startsWithListed(std::string_view name) {
    for (const std::string_view prefix : kQtOptionsWithEquals)
        if (name.substr(0, prefix.size()) == prefix) return true;
    return false;
}

int refuse(const char* what, const char* argument) {
    std::fprintf(stderr, "lentix: %s '%s'\n%sTry 'lentix --help' for more.\n", what, argument, kUsage);
    return 2;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("Lentix %s\n", LENTIX_VERSION);
            return 0;
        }
        if (arg == "--pick") continue;
        if (arg.size() < 2 || arg[0] != '-') return refuse("unexpected argument", argv[i]);
        const std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
        if (listed(kQtOptionsWithValue, name)) {
            if (i + 1 == argc) return refuse("a value is missing after", argv[i]);
            ++i;
        } else if (!listed(kQtFlags, name) && !startsWithListed(name)) {
            return refuse("unknown option", argv[i]);
        }
    }
    return std::nullopt;
}

bool pickModeAsked(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--pick") return true;
    return false;
}

}  // namespace desktop
