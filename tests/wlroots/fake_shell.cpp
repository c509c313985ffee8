/*
 * Plays the server side of wl_compositor, viewporter, layer-shell and a seat: it records what a
 * client does with its layers and sends it input on demand. The request tables find their state
 * through each resource's user data, which is the shell, a surface's state or a layer. Where
 * configuring is on, a layer's first commit is answered with a configure, and a later one with a
 * shm buffer marks it mapped. There is no lock, so the methods belong in the compositor's thread,
 * through its run(). Tests address layers by order of creation, from 0.
 */
#include "fake_shell.h"

#include <wayland-server-protocol.h>

#include "fake_compositor.h"
#include "viewporter-server-protocol.h"
#include "wlr-layer-shell-unstable-v1-server-protocol.h"

namespace lentix_test {

namespace {

// Cleanup belongs in a resource's destroy handler, which runs through this call and on a client's
// disconnect alike.
void destroyResource(wl_client*, wl_resource* r) { wl_resource_destroy(r); }

// Fits only resources made with the shell as user data; surfaces, viewports and layer surfaces
// carry something else.
FakeShell& shellOf(wl_resource* r) { return *static_cast<FakeShell*>(wl_resource_get_user_data(r)); }

// Add and subtract are ignored, but their entries must exist, as libwayland calls through the
// table.
const struct wl_region_interface kRegion = {
    destroyResource,
    [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {},
    [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {},
};

// The surface's pending buffer, kept in the surface's user data slot of the shell's map.
struct SurfaceState {
    FakeShell* shell;
    wl_resource* buffer = nullptr;
};

SurfaceState& stateOf(wl_resource* surface) { return *static_cast<SurfaceState*>(wl_resource_get_user_data(surface)); }

// Entries follow the protocol's request order; only destroy, attach and commit have an effect. The
// global offers version 4, so the last entry, offset, which came with version 5, is not reached.
const struct wl_surface_interface kSurface = {
    destroyResource,
    [](wl_client*, wl_resource* s, wl_resource* buffer, int32_t, int32_t) { stateOf(s).buffer = buffer; },
    [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {},
    [](wl_client*, wl_resource*, uint32_t) {},
    [](wl_client*, wl_resource*, wl_resource*) {},
    [](wl_client*, wl_resource*, wl_resource*) {},
    [](wl_client*, wl_resource* s) { stateOf(s).shell->commit(s); },
    [](wl_client*, wl_resource*, int32_t) {},
    [](wl_client*, wl_resource*, int32_t) {},
    [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {},
    [](wl_client*, wl_resource*, int32_t, int32_t) {},
};

const struct wl_compositor_interface kCompositor = {
    [](wl_client* client, wl_resource* r, uint32_t id) {
        wl_resource* s = wl_resource_create(client, &wl_surface_interface, wl_resource_get_version(r), id);
        // The state belongs to the surface's resource. The destroy handler also clears the layer's
        // pointer, so that pointerAt() and keyboardEnter() find null there and send nothing.
        wl_resource_set_implementation(s, &kSurface, new SurfaceState{&shellOf(r)}, [](wl_resource* s) {
            auto* state = static_cast<SurfaceState*>(wl_resource_get_user_data(s));
            if (FakeLayer* l = state->shell->layerOf(s)) l->surface = nullptr;
            delete state;
        });
    },
    [](wl_client* client, wl_resource* r, uint32_t id) {
        wl_resource* region = wl_resource_create(client, &wl_region_interface, wl_resource_get_version(r), id);
        wl_resource_set_implementation(region, &kRegion, nullptr, nullptr);
    },
};

const struct wp_viewport_interface kViewport = {
    destroyResource,
    [](wl_client*, wl_resource*, wl_fixed_t, wl_fixed_t, wl_fixed_t, wl_fixed_t) {},
    [](wl_client*, wl_resource* v, int32_t w, int32_t h) {
        auto* surface = static_cast<wl_resource*>(wl_resource_get_user_data(v));
        if (!surface) return;
        // Taken at once, without waiting for a commit. A test can set it against the buffer size
        // noted in commit(): 200x100 shown at 100x50 is scale 2.
        if (FakeLayer* l = stateOf(surface).shell->layerOf(surface)) l->shownWidth = w, l->shownHeight = h;
    },
};

const struct wp_viewporter_interface kViewporter = {
    destroyResource,
    [](wl_client* client, wl_resource* r, uint32_t id, wl_resource* surface) {
        wl_resource* v = wl_resource_create(client, &wp_viewport_interface, wl_resource_get_version(r), id);
        wl_resource_set_implementation(v, &kViewport, surface, nullptr);
    },
};

FakeLayer& layerData(wl_resource* r) { return *static_cast<FakeLayer*>(wl_resource_get_user_data(r)); }

// The requested size, margins and popups are ignored. An ack sets the flag whatever its serial.
const struct zwlr_layer_surface_v1_interface kLayerSurface = {
    [](wl_client*, wl_resource*, uint32_t, uint32_t) {},
    [](wl_client*, wl_resource* r, uint32_t anchor) { layerData(r).anchor = anchor; },
    [](wl_client*, wl_resource* r, int32_t zone) { layerData(r).zone = zone; },
    [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {},
    [](wl_client*, wl_resource* r, uint32_t k) { layerData(r).keyboard = k; },
    [](wl_client*, wl_resource*, wl_resource*) {},
    [](wl_client*, wl_resource* r, uint32_t) { layerData(r).acked = true; },
    destroyResource,
    [](wl_client*, wl_resource* r, uint32_t layer) { layerData(r).layer = layer; },
};

const struct zwlr_layer_shell_v1_interface kLayerShell = {
    [](wl_client* client, wl_resource* r, uint32_t id, wl_resource* surface, wl_resource* output, uint32_t layer,
       const char* scope) { shellOf(r).getLayer(client, wl_resource_get_version(r), id, surface, output, layer, scope); },
    destroyResource,
};

const struct wl_pointer_interface kPointer = {
    [](wl_client*, wl_resource*, uint32_t, wl_resource*, int32_t, int32_t) {},
    destroyResource,
};

const struct wl_keyboard_interface kKeyboard = {destroyResource};

const struct wl_seat_interface kSeat = {
    [](wl_client* client, wl_resource* r, uint32_t id) {
        FakeShell& shell = shellOf(r);
        // The newest pointer becomes the target of events. The handler below compares before it
        // clears, so destroying an older pointer does not drop the newer one.
        shell.pointer_ = wl_resource_create(client, &wl_pointer_interface, wl_resource_get_version(r), id);
        wl_resource_set_implementation(shell.pointer_, &kPointer, &shell, [](wl_resource* p) {
            if (shellOf(p).pointer_ == p) shellOf(p).pointer_ = nullptr;
        });
        ++shell.pointers_;
    },
    [](wl_client* client, wl_resource* r, uint32_t id) {
        FakeShell& shell = shellOf(r);
        shell.keyboard_ = wl_resource_create(client, &wl_keyboard_interface, wl_resource_get_version(r), id);
        wl_resource_set_implementation(shell.keyboard_, &kKeyboard, &shell, [](wl_resource* k) {
            if (shellOf(k).keyboard_ == k) shellOf(k).keyboard_ = nullptr;
        });
        // A fast repeat, so that a test of it is short.
        wl_keyboard_send_repeat_info(shell.keyboard_, 50, 100);
    },
    [](wl_client*, wl_resource*, uint32_t) {},
    destroyResource,
};

// No destroy handler is set, as the resource does not own its data. libwayland keeps the table's
// address, so impl must be static, as the tables above are.
template <typename Interface>
void bindWith(wl_client* client, void* data, uint32_t version, uint32_t id, const wl_interface& interface,
              const Interface& impl) {
    wl_resource* r = wl_resource_create(client, &interface, static_cast<int>(version), id);
    wl_resource_set_implementation(r, &impl, data, nullptr);
}

}  // namespace

FakeShell::FakeShell(wl_display* display, bool configure) : configure_(configure) {
    wl_global_create(display, &wl_compositor_interface, 4, this, [](wl_client* c, void* d, uint32_t v, uint32_t id) {
        bindWith(c, d, v, id, wl_compositor_interface, kCompositor);
    });
    wl_global_create(display, &wp_viewporter_interface, 1, this, [](wl_client* c, void* d, uint32_t v, uint32_t id) {
        bindWith(c, d, v, id, wp_viewporter_interface, kViewporter);
    });
    wl_global_create(display, &zwlr_layer_shell_v1_interface, 4, this, [](wl_client* c, void* d, uint32_t v, uint32_t id) {
        bindWith(c, d, v, id, zwlr_layer_shell_v1_interface, kLayerShell);
    });
    // Not through bindWith(), because a client needs the capabilities event before it asks for a
    // pointer or a keyboard.
    wl_global_create(display, &wl_seat_interface, 5, this, [](wl_client* c, void* d, uint32_t v, uint32_t id) {
        wl_resource* r = wl_resource_create(c, &wl_seat_interface, static_cast<int>(v), id);
        wl_resource_set_implementation(r, &kSeat, d, nullptr);
        wl_seat_send_capabilities(r, WL_SEAT_CAPABILITY_POINTER | WL_SEAT_CAPABILITY_KEYBOARD);
    });
}

// Pass a live surface: null would match a layer whose surface is gone.
FakeLayer* FakeShell::layerOf(wl_resource* surface) {
    for (auto& l : layers_)
        if (l->surface == surface) return l.get();
    return nullptr;
}

void FakeShell::getLayer(wl_client* client, uint32_t version, uint32_t id, wl_resource* surface, wl_resource* output,
                         uint32_t layer, const char* scope) {
    auto l = std::make_unique<FakeLayer>();
    l->output = output ? static_cast<const FakeOutput*>(wl_resource_get_user_data(output)) : nullptr;
    l->surface = surface;
    l->layer = layer;
    l->scope = scope;
    wl_resource* r = wl_resource_create(client, &zwlr_layer_surface_v1_interface, static_cast<int>(version), id);
    // The layer outlives its resource: the handler marks it but leaves it in layers_, so a test
    // can still read it and the indexes of later layers do not shift.
    wl_resource_set_implementation(r, &kLayerSurface, l.get(), [](wl_resource* res) {
        layerData(res).destroyed = true;
        layerData(res).resource = nullptr;
    });
    l->resource = r;
    layers_.push_back(std::move(l));
}

void FakeShell::commit(wl_resource* surface) {
    FakeLayer* l = layerOf(surface);
    // A surface without a layer, such as a cursor's, needs nothing here.
    if (!l || !l->resource) return;
    SurfaceState& s = stateOf(surface);
    if (!l->configured) {
        if (!configure_) return;
        l->configured = true;
        // The configure carries the output's whole logical size, whatever size the client
        // requested. A buffer attached for this commit is not looked at.
        const forms::Rect area = l->output ? l->output->logical : forms::Rect{};
        zwlr_layer_surface_v1_send_configure(l->resource, serial_++, static_cast<uint32_t>(area.w),
                                             static_cast<uint32_t>(area.h));
        return;
    }
    if (wl_shm_buffer* b = s.buffer ? wl_shm_buffer_get(s.buffer) : nullptr) {
        l->bufferWidth = wl_shm_buffer_get_width(b);
        l->bufferHeight = wl_shm_buffer_get_height(b);
        l->mapped = true;
    }
}

// The first call for a surface sends enter alone, a repeated one motion. pointerAt(0, 10, 20)
// twice gives enter at (10, 20), then motion to (10.5, 20.25), so the client gets fractions too.
void FakeShell::pointerAt(size_t layer, int32_t x, int32_t y) {
    wl_resource* surface = layers_.at(layer)->surface;
    if (!pointer_ || !surface) return;
    if (entered_ != surface) {
        if (entered_) wl_pointer_send_leave(pointer_, serial_++, entered_);
        wl_pointer_send_enter(pointer_, serial_++, surface, wl_fixed_from_int(x), wl_fixed_from_int(y));
        entered_ = surface;
        return;
    }
    wl_pointer_send_motion(pointer_, 0, wl_fixed_from_double(x + 0.5), wl_fixed_from_double(y + 0.25));
}

// A whole click at once. It names no surface, so pointerAt() has to come first.
void FakeShell::button(uint32_t code) {
    if (!pointer_) return;
    wl_pointer_send_button(pointer_, serial_++, 0, code, WL_POINTER_BUTTON_STATE_PRESSED);
    wl_pointer_send_button(pointer_, serial_++, 0, code, WL_POINTER_BUTTON_STATE_RELEASED);
}

void FakeShell::keyboardEnter(size_t layer, const std::vector<uint32_t>& held) {
    if (!keyboard_ || !layers_.at(layer)->surface) return;
    wl_array keys;
    wl_array_init(&keys);
    for (uint32_t k : held) *static_cast<uint32_t*>(wl_array_add(&keys, sizeof k)) = k;
    wl_keyboard_send_enter(keyboard_, serial_++, layers_[layer]->surface, &keys);
    // The send has already copied the keys into the connection's buffer, so the array can go.
    wl_array_release(&keys);
}

// One press or release for each call, so a test can hold a key down while the client's own repeat
// runs.
void FakeShell::key(uint32_t code, bool down) {
    if (keyboard_)
        wl_keyboard_send_key(keyboard_, serial_++, 0, code,
                             down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

// Only tells the client: the layer's state stays as it is until the client destroys the resource,
// which sets destroyed.
void FakeShell::close(size_t layer) {
    if (wl_resource* r = layers_.at(layer)->resource) zwlr_layer_surface_v1_send_closed(r);
}

}  // namespace lentix_test
