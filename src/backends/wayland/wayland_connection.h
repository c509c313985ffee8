// The program's own connection to the Wayland compositor: the globals it offers and its
// outputs with their place on the desktop.
//
// Implements: [x] the registry: wl_shm, wl_compositor, wl_seat, wp_viewporter,
//                 zwlr_screencopy_manager_v1, zwlr_layer_shell_v1, zxdg_output_manager_v1
//             [x] outputs with their logical place and size (xdg-output, else wl_output's
//                 position and mode over its scale), followed as they come and go
//             [x] waits with a deadline that never hang; a compositor gone is an answer
//             [ ] a second seat (the first one is used)
#pragma once

#include <wayland-client.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "forms/geometry.h"

struct wp_viewporter;
struct zwlr_layer_shell_v1;
struct zwlr_screencopy_manager_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace wayland {

// One output (monitor) as the compositor describes it.
struct Output {
    uint32_t name = 0;  // in the registry
    wl_output* output = nullptr;
    zxdg_output_v1* xdg = nullptr;
    // Its place and size on the desktop, in the compositor's logical pixels; known once the
    // compositor has told them all.
    forms::Rect logical;
    bool known = false;

    // What arrives before the output's done event.
    forms::Rect pending;
    int32_t modeWidth = 0, modeHeight = 0, scale = 1;
    bool pendingLogical = false;
};

class WaylandConnection {
public:
    // Connects to the compositor that WAYLAND_DISPLAY names and learns its globals and
    // outputs; nothing when none answers within the deadline.
    static std::unique_ptr<WaylandConnection> open(std::chrono::milliseconds deadline);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    wl_display* display() const { return display_; }
    // False once the compositor went away or broke the connection.
    bool alive() const { return alive_; }
    // The connection's socket, which is readable when the compositor sent something.
    int fd() const;

    // The globals; null when the compositor does not offer them.
    wl_shm* shm() const { return shm_; }
    wl_compositor* compositor() const { return compositor_; }
    wl_seat* seat() const { return seat_; }
    // What the seat has (WL_SEAT_CAPABILITY_POINTER, _KEYBOARD), as it last said.
    uint32_t seatCapabilities() const { return seatCapabilities_; }
    wp_viewporter* viewporter() const { return viewporter_; }
    zwlr_screencopy_manager_v1* screencopy() const { return screencopy_; }
    zwlr_layer_shell_v1* layerShell() const { return layerShell_; }
    // The outputs whose place is known, the primary one (the one at the origin) first.
    std::vector<const Output*> outputs() const;

    // Dispatches the events of `queue` (the main queue when null) until `done` answers
    // true; false when the deadline passed first or the compositor went away.
    bool waitFor(wl_event_queue* queue, const std::function<bool()>& done, std::chrono::milliseconds deadline);
    // A round trip on the main queue: every event sent before it is dispatched.
    bool roundTrip(std::chrono::milliseconds deadline);
    // Reads what the compositor sent and dispatches `queue` (the main queue when null),
    // without waiting.
    void dispatch(wl_event_queue* queue = nullptr);
    // Whether events of the main queue wait, read while another queue was waited for.
    bool hasQueued();
    // Sends what was asked; false when the compositor is gone.
    bool flush();

private:
    explicit WaylandConnection(wl_display* display);
    bool lose();
    void addGlobal(uint32_t name, const char* interface, uint32_t version);
    void removeGlobal(uint32_t name);
    void watchOutput(Output& out);

    static const wl_registry_listener kRegistryListener;
    static const wl_seat_listener kSeatListener;

    wl_display* display_;
    bool alive_ = true;
    wl_registry* registry_ = nullptr;
    wl_shm* shm_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_seat* seat_ = nullptr;
    uint32_t seatCapabilities_ = 0;
    wp_viewporter* viewporter_ = nullptr;
    zwlr_screencopy_manager_v1* screencopy_ = nullptr;
    zwlr_layer_shell_v1* layerShell_ = nullptr;
    zxdg_output_manager_v1* xdgOutputs_ = nullptr;
    std::vector<std::unique_ptr<Output>> outputs_;
};

}  // namespace wayland
