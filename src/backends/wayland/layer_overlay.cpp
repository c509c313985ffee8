#include "backends/wayland/layer_overlay.h"

#include <linux/input-event-codes.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "backends/wayland/key_codes.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

namespace wayland {

namespace {

constexpr std::chrono::milliseconds kShowDeadline{1000};
constexpr char kScope[] = "lentix-pick";

}  // namespace

bool LayerOverlay::offered(const WaylandConnection& c) {
    return c.layerShell() && c.compositor() && c.shm() && c.viewporter() && c.seat();
}

LayerOverlay::LayerOverlay(WaylandConnection& connection) : c_(connection) {}

LayerOverlay::~LayerOverlay() { teardown(); }

void LayerOverlay::configure(Surface& s, uint32_t serial, uint32_t width, uint32_t height) {
    zwlr_layer_surface_v1_ack_configure(s.layer, serial);
    const int32_t w = width ? static_cast<int32_t>(width) : s.area.w;
    const int32_t h = height ? static_cast<int32_t>(height) : s.area.h;
    s.area.w = w, s.area.h = h;
    wl_buffer* pixel = s.owner->clear_.get(s.owner->c_.shm(), WL_SHM_FORMAT_ARGB8888, 1, 1, 4);
    if (!pixel) return;
    wp_viewport_set_destination(s.viewport, w, h);
    wl_surface_attach(s.surface, pixel, 0, 0);
    wl_surface_damage(s.surface, 0, 0, w, h);
    wl_surface_commit(s.surface);
    s.configured = true;
}

bool LayerOverlay::take() {
    if (held_) return true;
    if (!offered(c_) || !c_.alive()) return false;
    const uint32_t caps = c_.seatCapabilities();
    if (!(caps & (WL_SEAT_CAPABILITY_KEYBOARD | WL_SEAT_CAPABILITY_POINTER))) return false;

    static const zwlr_layer_surface_v1_listener layerListener = {
        [](void* data, zwlr_layer_surface_v1*, uint32_t serial, uint32_t width, uint32_t height) {
            configure(*static_cast<Surface*>(data), serial, width, height);
        },
        [](void* data, zwlr_layer_surface_v1*) {
            auto& s = *static_cast<Surface*>(data);
            if (s.owner->held_) s.owner->events_.push_back({platform::GrabEnd::TakenAway});
        },
    };
    for (const Output* out : c_.outputs()) {
        auto s = std::make_unique<Surface>();
        s->owner = this;
        s->area = out->logical;
        s->surface = wl_compositor_create_surface(c_.compositor());
        s->viewport = wp_viewporter_get_viewport(c_.viewporter(), s->surface);
        s->layer = zwlr_layer_shell_v1_get_layer_surface(c_.layerShell(), s->surface, out->output,
                                                         ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, kScope);
        zwlr_layer_surface_v1_add_listener(s->layer, &layerListener, s.get());
        zwlr_layer_surface_v1_set_anchor(s->layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                       ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                       ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
        // Over the panels too, which keep a zone of their own.
        zwlr_layer_surface_v1_set_exclusive_zone(s->layer, -1);
        zwlr_layer_surface_v1_set_keyboard_interactivity(s->layer,
                                                         ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
        wl_surface_commit(s->surface);
        surfaces_.push_back(std::move(s));
    }
    if (surfaces_.empty()) return false;

    static const wl_pointer_listener pointerListener = {
        [](void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
            auto& o = *static_cast<LayerOverlay*>(data);
            o.under_ = o.surfaceOf(surface);
            o.moved(x, y);
        },
        [](void* data, wl_pointer*, uint32_t, wl_surface*) { static_cast<LayerOverlay*>(data)->under_ = nullptr; },
        [](void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) { static_cast<LayerOverlay*>(data)->moved(x, y); },
        [](void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
            auto& o = *static_cast<LayerOverlay*>(data);
            if (state != WL_POINTER_BUTTON_STATE_PRESSED || !o.held_) return;
            o.events_.push_back({button == BTN_LEFT ? platform::GrabEnd::LeftButton : platform::GrabEnd::OtherButton});
        },
        [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {},
        [](void*, wl_pointer*) {},
        [](void*, wl_pointer*, uint32_t) {},
        [](void*, wl_pointer*, uint32_t, uint32_t) {},
        [](void*, wl_pointer*, uint32_t, int32_t) {},
        [](void*, wl_pointer*, uint32_t, int32_t) {},
    };
    static const wl_keyboard_listener keyboardListener = {
        [](void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); },
        [](void* data, wl_keyboard*, uint32_t, wl_surface*, wl_array* keys) {
            // Keys held as the overlay came up (the compositor's binding that started pick
            // mode) are not pressed for it; only Shift counts.
            auto& o = *static_cast<LayerOverlay*>(data);
            o.shiftDown_ = false;
            const auto* codes = static_cast<const uint32_t*>(keys->data);
            for (size_t i = 0; i < keys->size / sizeof(uint32_t); ++i) o.shiftDown_ = o.shiftDown_ || isShift(codes[i]);
        },
        [](void* data, wl_keyboard*, uint32_t, wl_surface*) { static_cast<LayerOverlay*>(data)->repeating_.reset(); },
        [](void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
            static_cast<LayerOverlay*>(data)->pressed(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
        },
        [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {},
        [](void* data, wl_keyboard*, int32_t rate, int32_t delay) {
            auto& o = *static_cast<LayerOverlay*>(data);
            o.repeatRate_ = std::max(0, rate);
            o.repeatDelay_ = std::chrono::milliseconds(std::max(0, delay));
        },
    };
    if (caps & WL_SEAT_CAPABILITY_POINTER) {
        wlPointer_ = wl_seat_get_pointer(c_.seat());
        wl_pointer_add_listener(wlPointer_, &pointerListener, this);
    }
    if (caps & WL_SEAT_CAPABILITY_KEYBOARD) {
        keyboard_ = wl_seat_get_keyboard(c_.seat());
        wl_keyboard_add_listener(keyboard_, &keyboardListener, this);
    }

    held_ = true;
    events_.clear();
    const bool shown = c_.waitFor(
        nullptr,
        [this] { return std::all_of(surfaces_.begin(), surfaces_.end(), [](const auto& s) { return s->configured; }); },
        kShowDeadline);
    if (!shown) {
        teardown();
        return false;
    }
    c_.flush();
    return true;
}

LayerOverlay::Surface* LayerOverlay::surfaceOf(wl_surface* surface) {
    for (auto& s : surfaces_)
        if (s->surface == surface) return s.get();
    return nullptr;
}

void LayerOverlay::moved(wl_fixed_t x, wl_fixed_t y) {
    if (!under_) return;
    pointer_ = forms::Point{under_->area.x + static_cast<int32_t>(std::floor(wl_fixed_to_double(x))),
                            under_->area.y + static_cast<int32_t>(std::floor(wl_fixed_to_double(y)))};
}

void LayerOverlay::pressed(uint32_t code, bool down) {
    if (isShift(code)) {
        shiftDown_ = down;
        return;
    }
    if (!down) {
        if (repeating_ == code) repeating_.reset();
        return;
    }
    if (!held_) return;
    const platform::GrabbedKey key = grabbedKey(code);
    events_.push_back({std::nullopt, key, shiftDown_});
    repeating_.reset();
    if (key != platform::GrabbedKey::Other && repeatRate_ > 0) {
        repeating_ = code;
        repeatAt_ = std::chrono::steady_clock::now() + repeatDelay_;
    }
}

std::optional<std::chrono::milliseconds> LayerOverlay::untilRepeat() const {
    if (!held_ || !repeating_) return std::nullopt;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(repeatAt_ - std::chrono::steady_clock::now());
    return std::max(std::chrono::milliseconds(0), left);
}

void LayerOverlay::teardown() {
    held_ = false;
    events_.clear();
    repeating_.reset();
    under_ = nullptr;
    if (keyboard_) {
        if (wl_keyboard_get_version(keyboard_) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
            wl_keyboard_release(keyboard_);
        else
            wl_keyboard_destroy(keyboard_);
    }
    if (wlPointer_) {
        if (wl_pointer_get_version(wlPointer_) >= WL_POINTER_RELEASE_SINCE_VERSION)
            wl_pointer_release(wlPointer_);
        else
            wl_pointer_destroy(wlPointer_);
    }
    keyboard_ = nullptr;
    wlPointer_ = nullptr;
    for (auto& s : surfaces_) {
        zwlr_layer_surface_v1_destroy(s->layer);
        wp_viewport_destroy(s->viewport);
        wl_surface_destroy(s->surface);
    }
    surfaces_.clear();
}

void LayerOverlay::release() {
    if (!held_) return;
    teardown();
    c_.flush();
}

void LayerOverlay::deliver() {
    if (held_ && !c_.alive()) events_.push_back({platform::GrabEnd::TakenAway});
    // A held key repeats as the compositor would have it; after a stall, once, not in a burst.
    const auto now = std::chrono::steady_clock::now();
    if (held_ && repeating_ && now >= repeatAt_) {
        events_.push_back({std::nullopt, grabbedKey(*repeating_), shiftDown_});
        const std::chrono::milliseconds interval(1000 / repeatRate_);
        repeatAt_ += interval;
        if (repeatAt_ <= now) repeatAt_ = now + interval;
    }
    // A handler may release the overlay, which drops what is left.
    while (held_ && !events_.empty()) {
        const Event e = events_.front();
        events_.erase(events_.begin());
        if (e.ended) {
            teardown();
            c_.flush();
            if (onEnded) onEnded(*e.ended);
        } else if (onKey) {
            onKey(e.key, e.shift);
        }
    }
}

}  // namespace wayland
