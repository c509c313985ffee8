/*
 * Holds the client's link to the compositor: it binds the globals, keeps a list of outputs and
 * runs the event loop's reads with deadlines. Registry events reach addGlobal() and
 * removeGlobal(); output events gather in each Output's pending fields until a done event has
 * commit() publish them. Everything bound here reports on the main queue, while waitFor() and
 * dispatch() can serve another queue too. A connection error goes through lose(), after which the
 * waiting, reading and flushing calls give up at once.
 */
#include "backends/wayland/wayland_connection.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

namespace wayland {

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

template <typename T>
T* bindGlobal(wl_registry* registry, uint32_t name, const wl_interface& interface, uint32_t offered, uint32_t wanted) {
    // Binding above the offered version is a protocol error, and going above the wanted one could
    // bring events the listeners have no entry for: offered 4 and wanted 2 binds 2.
    return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

// The output's place, once all of it has arrived: xdg-output's logical rectangle, else the
// compositor's position with the mode's size in logical pixels.
void commit(Output& out) {
    if (out.xdg) {
        // Until a size has arrived and is not empty, the previous place stands. The pending values
        // are kept after a commit, so a later change of position alone still has its size.
        if (!out.pendingLogical || out.pending.empty()) return;
        out.logical = out.pending;
    } else {
        if (out.modeWidth <= 0 || out.modeHeight <= 0) return;
        // A 3840x2160 mode at scale 2 gives 1920x1080; the lower bound of 1 rules out a division
        // by zero.
        const int32_t scale = std::max(1, out.scale);
        out.logical = {out.pending.x, out.pending.y, out.modeWidth / scale, out.modeHeight / scale};
    }
    out.known = true;
}

void onGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*, const char*,
                int32_t) {
    auto& out = *static_cast<Output*>(data);
    // With an xdg-output, `pending` belongs to its logical events, and the physical geometry must
    // not overwrite them.
    if (!out.xdg) out.pending.x = x, out.pending.y = y;
}

void onMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    auto& out = *static_cast<Output*>(data);
    // A compositor may list other modes as well; only the current one gives the size.
    if (flags & WL_OUTPUT_MODE_CURRENT) out.modeWidth = width, out.modeHeight = height;
}

void onOutputDone(void* data, wl_output*) { commit(*static_cast<Output*>(data)); }

void onScale(void* data, wl_output*, int32_t factor) { static_cast<Output*>(data)->scale = factor; }

void onText(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {onGeometry, onMode, onOutputDone, onScale, onText, onText};

void onLogicalPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y) {
    auto& out = *static_cast<Output*>(data);
    out.pending.x = x, out.pending.y = y;
}

void onLogicalSize(void* data, zxdg_output_v1*, int32_t width, int32_t height) {
    auto& out = *static_cast<Output*>(data);
    out.pending.w = width, out.pending.h = height;
    out.pendingLogical = true;
}

// Which done event closes a group depends on the xdg-output version: from version 3 on it is
// wl_output's. Both therefore lead to commit(), and committing twice does no harm.
void onXdgDone(void* data, zxdg_output_v1*) { commit(*static_cast<Output*>(data)); }

void onXdgText(void*, zxdg_output_v1*, const char*) {}

const zxdg_output_v1_listener kXdgOutputListener = {onLogicalPosition, onLogicalSize, onXdgDone, onXdgText,
                                                    onXdgText};

void onSync(void* data, wl_callback* callback, uint32_t) {
    *static_cast<bool*>(data) = true;
    // A sync callback fires once, so it ends here; roundTrip() destroys it only if this has not
    // run.
    wl_callback_destroy(callback);
}

const wl_callback_listener kSyncListener = {onSync};

}  // namespace

const wl_registry_listener WaylandConnection::kRegistryListener = {
    [](void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
        static_cast<WaylandConnection*>(data)->addGlobal(name, interface, version);
    },
    [](void* data, wl_registry*, uint32_t name) { static_cast<WaylandConnection*>(data)->removeGlobal(name); },
};

const wl_seat_listener WaylandConnection::kSeatListener = {
    [](void* data, wl_seat*, uint32_t capabilities) {
        static_cast<WaylandConnection*>(data)->seatCapabilities_ = capabilities;
    },
    [](void*, wl_seat*, const char*) {},
};

std::unique_ptr<WaylandConnection> WaylandConnection::open(milliseconds deadline) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return nullptr;
    std::unique_ptr<WaylandConnection> c(new WaylandConnection(display));
    const auto end = Clock::now() + deadline;
    // Both round trips share one deadline: if the first takes 300 ms of 1000, the second gets 700.
    // The clamp turns an overrun into 0.
    auto left = [end] { return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(end - Clock::now())); };
    // The globals first, then what the outputs bound on them tell.
    if (!c->roundTrip(left()) || !c->roundTrip(left())) return nullptr;
    return c;
}

WaylandConnection::WaylandConnection(wl_display* display) : display_(display) {
    registry_ = wl_display_get_registry(display_);
    // The listener keeps `this`, so the object must stay at its address for as long as events are
    // dispatched.
    wl_registry_add_listener(registry_, &kRegistryListener, this);
}

WaylandConnection::~WaylandConnection() {
    for (auto& out : outputs_) {
        // The xdg-output is an extension of the wl_output, so it goes first.
        if (out->xdg) zxdg_output_v1_destroy(out->xdg);
        wl_output_destroy(out->output);
    }
    if (xdgOutputs_) zxdg_output_manager_v1_destroy(xdgOutputs_);
    // The shell's destroy request came with version 3; before it, only our side is dropped.
    if (layerShell_ && zwlr_layer_shell_v1_get_version(layerShell_) >= ZWLR_LAYER_SHELL_V1_DESTROY_SINCE_VERSION)
        zwlr_layer_shell_v1_destroy(layerShell_);
    else if (layerShell_)
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(layerShell_));
    if (screencopy_) zwlr_screencopy_manager_v1_destroy(screencopy_);
    if (viewporter_) wp_viewporter_destroy(viewporter_);
    if (seat_) wl_seat_destroy(seat_);
    if (compositor_) wl_compositor_destroy(compositor_);
    if (shm_) wl_shm_destroy(shm_);
    wl_registry_destroy(registry_);
    // The destroy requests above are only buffered; this sends them before the socket closes.
    if (alive_) wl_display_flush(display_);
    wl_display_disconnect(display_);
}

int WaylandConnection::fd() const { return wl_display_get_fd(display_); }

// For a global kept as a single pointer, the first one announced wins, and a second fails its test
// and matches no branch. Outputs are collected without such a limit.
void WaylandConnection::addGlobal(uint32_t name, const char* interface, uint32_t version) {
    const auto is = [interface](const wl_interface& i) { return std::strcmp(interface, i.name) == 0; };
    if (is(wl_shm_interface) && !shm_) {
        shm_ = bindGlobal<wl_shm>(registry_, name, wl_shm_interface, version, 1);
    } else if (is(wl_compositor_interface) && !compositor_) {
        compositor_ = bindGlobal<wl_compositor>(registry_, name, wl_compositor_interface, version, 4);
    } else if (is(wl_seat_interface) && !seat_) {
        seat_ = bindGlobal<wl_seat>(registry_, name, wl_seat_interface, version, 5);
        wl_seat_add_listener(seat_, &kSeatListener, this);
    } else if (is(wp_viewporter_interface) && !viewporter_) {
        viewporter_ = bindGlobal<wp_viewporter>(registry_, name, wp_viewporter_interface, version, 1);
    } else if (is(zwlr_screencopy_manager_v1_interface) && !screencopy_) {
        screencopy_ = bindGlobal<zwlr_screencopy_manager_v1>(registry_, name, zwlr_screencopy_manager_v1_interface,
                                                             version, 3);
    } else if (is(zwlr_layer_shell_v1_interface) && !layerShell_) {
        layerShell_ = bindGlobal<zwlr_layer_shell_v1>(registry_, name, zwlr_layer_shell_v1_interface, version, 4);
    } else if (is(zxdg_output_manager_v1_interface) && !xdgOutputs_) {
        xdgOutputs_ = bindGlobal<zxdg_output_manager_v1>(registry_, name, zxdg_output_manager_v1_interface, version, 3);
        // Outputs announced before the manager learn their logical place now.
        for (auto& out : outputs_) watchOutput(*out);
    } else if (is(wl_output_interface)) {
        auto out = std::make_unique<Output>();
        out->name = name;
        out->output = bindGlobal<wl_output>(registry_, name, wl_output_interface, version, 2);
        wl_output_add_listener(out->output, &kOutputListener, out.get());
        // The manager and the outputs may be announced in either order. If the manager is not
        // there yet this does nothing, and the loop in the manager's branch catches up.
        watchOutput(*out);
        // The listeners hold the Output's address, which the unique_ptr keeps steady while the
        // vector grows.
        outputs_.push_back(std::move(out));
    }
}

void WaylandConnection::watchOutput(Output& out) {
    if (!xdgOutputs_ || out.xdg) return;
    out.xdg = zxdg_output_manager_v1_get_xdg_output(xdgOutputs_, out.output);
    zxdg_output_v1_add_listener(out.xdg, &kXdgOutputListener, &out);
}

// Only outputs are followed here; the name of another global finds no match and is ignored.
// Pointers that outputs() gave for the removed output end with it, so callers should not keep them
// across a dispatch.
void WaylandConnection::removeGlobal(uint32_t name) {
    const auto gone = std::find_if(outputs_.begin(), outputs_.end(), [name](const auto& o) { return o->name == name; });
    if (gone == outputs_.end()) return;
    if ((*gone)->xdg) zxdg_output_v1_destroy((*gone)->xdg);
    wl_output_destroy((*gone)->output);
    outputs_.erase(gone);
}

std::vector<const Output*> WaylandConnection::outputs() const {
    std::vector<const Output*> known;
    for (const auto& out : outputs_)
        if (out->known && !out->logical.empty()) known.push_back(out.get());
    // XWayland's root has its origin at the compositor's; the output there is taken as the
    // primary one, as the X11 side would see it.
    std::stable_partition(known.begin(), known.end(),
                          [](const Output* o) { return o->logical.x == 0 && o->logical.y == 0; });
    return known;
}

// Returns false so that a caller can mark the loss and report failure in one statement.
bool WaylandConnection::lose() {
    alive_ = false;
    return false;
}

bool WaylandConnection::flush() {
    if (!alive_) return false;
    // EAGAIN means the socket is full for now: the rest stays buffered for a later flush, and the
    // connection is still good.
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) return lose();
    return true;
}

// Each turn dispatches, tests `done`, announces a read, flushes, then sleeps in poll. After a
// successful prepare_read every path must either read or cancel, or other readers of the display
// would block.
bool WaylandConnection::waitFor(wl_event_queue* queue, const std::function<bool()>& done, milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    const auto dispatchPending = [this, queue] {
        return queue ? wl_display_dispatch_queue_pending(display_, queue) : wl_display_dispatch_pending(display_);
    };
    while (alive_) {
        if (dispatchPending() < 0) return lose();
        // Tested before the deadline, so a condition that already holds succeeds even with a
        // deadline of 0.
        if (done()) return true;
        // Events that arrived for the queue meanwhile are dispatched first.
        if ((queue ? wl_display_prepare_read_queue(display_, queue) : wl_display_prepare_read(display_)) != 0) continue;
        // The compositor cannot answer requests still in our buffer, so they go out before the
        // sleep.
        if (!flush()) {
            wl_display_cancel_read(display_);
            return false;
        }
        // Whole milliseconds only: with 0.6 ms left the wait is over.
        const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
        if (left <= 0) {
            wl_display_cancel_read(display_);
            return false;
        }
        pollfd p{fd(), POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        // When data and a hang-up come together, the data is read first.
        if (ready <= 0 || !(p.revents & POLLIN)) {
            wl_display_cancel_read(display_);
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) return false;
            return lose();  // hung up, or the socket broke
        }
        if (wl_display_read_events(display_) < 0) return lose();
    }
    return false;
}

bool WaylandConnection::roundTrip(milliseconds deadline) {
    if (!alive_) return false;
    bool synced = false;
    wl_callback* callback = wl_display_sync(display_);
    wl_callback_add_listener(callback, &kSyncListener, &synced);
    // The callback was made on the main queue, hence the null queue here.
    if (waitFor(nullptr, [&synced] { return synced; }, deadline)) return true;
    // The callback may still come; it must not write to this frame's flag then.
    if (!synced) wl_callback_destroy(callback);
    return false;
}

void WaylandConnection::dispatch(wl_event_queue* queue) {
    if (!alive_) return;
    const auto dispatchPending = [this, queue] {
        return queue ? wl_display_dispatch_queue_pending(display_, queue) : wl_display_dispatch_pending(display_);
    };
    // Preparing fails while the queue still holds events, so they are dispatched until it is
    // empty.
    while ((queue ? wl_display_prepare_read_queue(display_, queue) : wl_display_prepare_read(display_)) != 0)
        if (dispatchPending() < 0) {
            lose();
            return;
        }
    flush();
    pollfd p{fd(), POLLIN, 0};
    // A timeout of 0 only looks at the socket. If the flush lost the connection, poll is skipped
    // and the prepared read is cancelled below.
    const int ready = alive_ ? poll(&p, 1, 0) : 0;
    if (ready > 0 && (p.revents & POLLIN)) {
        if (wl_display_read_events(display_) < 0) {
            lose();
            return;
        }
    } else {
        wl_display_cancel_read(display_);
        if (ready > 0) {
            lose();  // hung up
            return;
        }
    }
    // Reading only sorts events into their queues; the handlers for this queue run here.
    if (dispatchPending() < 0) lose();
}

bool WaylandConnection::hasQueued() {
    if (!alive_) return false;
    // A non-zero answer means the main queue is not empty. On success a read has been announced,
    // which is cancelled at once since nothing is to be read.
    if (wl_display_prepare_read(display_) != 0) return true;
    wl_display_cancel_read(display_);
    return false;
}

}  // namespace wayland
