// A pointer and a keyboard that a test drives, made up on a wlroots compositor's seat
// (the virtual pointer and virtual keyboard interfaces), so that the compositor sends their
// events to whatever surface lies under the pointer or holds the keyboard, as with real
// devices. It reads one command a line from the standard input and answers "done" once the
// compositor has handled it:
//
//   move X Y          the pointer to (X, Y) of the desktop
//   click left|right  a press and a release of that button where the pointer is
//   key NAME          a press and a release of the key (Escape, Return, Left, Right, Up, Down)
//
// usage: lentix_test_input DESKTOP_WIDTH DESKTOP_HEIGHT   (the size of all outputs together,
// over which the compositor spreads a pointer's absolute moves)
#include "virtual-keyboard-client.h"
#include "virtual-pointer-client.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Evdev codes, as a keyboard and a mouse send them (linux/input-event-codes.h).
struct Key {
    const char* name;
    uint32_t code;
};
constexpr Key keys[] = {{"Escape", 1}, {"Return", 28}, {"Up", 103}, {"Left", 105}, {"Right", 106}, {"Down", 108}};
constexpr uint32_t buttonLeft = 0x110, buttonRight = 0x111;

// Names the rules, not the keys: the compositor finds the definitions in its own XKB data.
constexpr char keymap[] = R"km(xkb_keymap {
    xkb_keycodes { include "evdev+aliases(qwerty)" };
    xkb_types { include "complete" };
    xkb_compat { include "complete" };
    xkb_symbols { include "pc+us+inet(evdev)" };
};
)km";

wl_seat* seat = nullptr;
zwlr_virtual_pointer_manager_v1* pointerManager = nullptr;
zwp_virtual_keyboard_manager_v1* keyboardManager = nullptr;

void global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        pointerManager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        keyboardManager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}
void globalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener = {global, globalRemove};

bool sendKeymap(zwp_virtual_keyboard_v1* keyboard) {
    const int fd = memfd_create("lentix-test-keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, keymap, sizeof keymap) != static_cast<ssize_t>(sizeof keymap)) return false;
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, sizeof keymap);
    close(fd);
    return true;
}

uint32_t now = 1;

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lentix_test_input DESKTOP_WIDTH DESKTOP_HEIGHT\n");
        return 2;
    }
    const uint32_t width = static_cast<uint32_t>(std::atoi(argv[1])), height = static_cast<uint32_t>(std::atoi(argv[2]));
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "lentix_test_input: no Wayland compositor\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!seat || !pointerManager || !keyboardManager) {
        std::fprintf(stderr, "lentix_test_input: the compositor offers no seat, virtual pointer or virtual keyboard\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointerManager, seat);
    zwp_virtual_keyboard_v1* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboardManager, seat);
    if (!sendKeymap(keyboard) || wl_display_roundtrip(display) < 0) {
        std::fprintf(stderr, "lentix_test_input: the compositor took no keyboard\n");
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);

    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command, what;
        words >> command;
        if (command == "move") {
            uint32_t x = 0, y = 0;
            words >> x >> y;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, ++now, x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "click" && words >> what && (what == "left" || what == "right")) {
            const uint32_t button = what == "left" ? buttonLeft : buttonRight;
            zwlr_virtual_pointer_v1_button(pointer, ++now, button, WL_POINTER_BUTTON_STATE_PRESSED);
            zwlr_virtual_pointer_v1_frame(pointer);
            zwlr_virtual_pointer_v1_button(pointer, ++now, button, WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "key" && words >> what) {
            const Key* key = nullptr;
            for (const Key& k : keys)
                if (what == k.name) key = &k;
            if (!key) {
                std::printf("no key %s\n", what.c_str());
                std::fflush(stdout);
                continue;
            }
            zwp_virtual_keyboard_v1_key(keyboard, ++now, key->code, WL_KEYBOARD_KEY_STATE_PRESSED);
            zwp_virtual_keyboard_v1_key(keyboard, ++now, key->code, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else {
            std::printf("unknown command: %s\n", line.c_str());
            std::fflush(stdout);
            continue;
        }
        if (wl_display_roundtrip(display) < 0) return 1;
        std::puts("done");
        std::fflush(stdout);
    }
    return 0;
}
