// Which route the screen takes in this session, probed once at start on a Wayland
// connection of the program's own: wlroots' screencopy where the compositor offers it, else
// the ScreenCast portal, else none, with a plain word to the user. An X11 session, or one
// whose compositor does not answer, keeps the X11 screen.
//
// Implements: [x] screencopy with the pointer from the compositor's IPC, else pick mode's
//                 overlay, and the notice that says how the view follows the pointer then
//             [x] screencopy that nothing tells the pointer of: the notice that says so
//             [x] pick mode's keyboard from the overlay wherever layer surfaces are offered
//             [x] no live route: a black view and the notice why
//             [ ] the ScreenCast portal
#pragma once

#include <memory>

#include "backends/wayland/hyprland_pointer.h"
#include "backends/wayland/layer_overlay.h"
#include "backends/wayland/wayland_connection.h"
#include "backends/wayland/wayland_screen.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace wayland {

class ScreenRoute {
public:
    // The route of a Wayland session; nothing in an X11 session or when no compositor
    // answers. `x11` (XWayland's screen) gives the twips and the monitors while the route
    // knows none; it and `settings` outlive the route.
    static std::unique_ptr<ScreenRoute> probe(platform::Screen& x11, platform::SettingsStore& settings);
    ~ScreenRoute();
    ScreenRoute(const ScreenRoute&) = delete;
    ScreenRoute& operator=(const ScreenRoute&) = delete;

    platform::Screen& screen() { return *screen_; }
    platform::PointerWarp& pointerWarp() { return *screen_; }
    // The keyboard of pick mode: the overlay where the compositor offers layer surfaces;
    // null elsewhere, where X11's grab is all there is.
    platform::KeyboardGrab* keyboardGrab() { return overlay_.get(); }

    // For the event loop: the connection's socket, readable when the compositor sent
    // something; dispatch() reads and handles it; flush() sends what was asked, before the
    // loop waits, and says whether events already read wait to be dispatched.
    int fd() const { return connection_->fd(); }
    void dispatch();
    bool flush();
    bool alive() const { return connection_->alive(); }
    // How long until a key held in pick mode repeats (then dispatch()); nothing while none does.
    std::optional<std::chrono::milliseconds> untilRepeat() const {
        return overlay_ ? overlay_->untilRepeat() : std::nullopt;
    }
    // Starts the live view; from the event loop, once the program runs.
    void begin() { screen_->begin(); }
    // The event loop is about to handle new events.
    void newTurn() { screen_->newTurn(); }

private:
    explicit ScreenRoute(std::unique_ptr<WaylandConnection> connection);

    std::unique_ptr<WaylandConnection> connection_;
    std::unique_ptr<HyprlandPointer> hyprland_;
    std::unique_ptr<LayerOverlay> overlay_;
    std::unique_ptr<WaylandScreen> screen_;
};

}  // namespace wayland
