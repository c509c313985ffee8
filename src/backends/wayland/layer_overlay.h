// Pick mode on a compositor that tells no client where the pointer is (sway): while the
// keyboard is held, a transparent surface covers every output on the overlay layer and
// takes the keyboard and the pointer, so that the pointer's every move is known exactly.
//
// Implements: [x] one full-output layer surface on each output, keyboard exclusive, a 1 x 1
//                 transparent buffer stretched by wp_viewporter (no memory for its size)
//             [x] the pointer's place over it, kept after it is taken down
//             [x] pick mode's keys by their Linux key codes; a button's press (told left or
//                 other), the surface closed or the compositor gone end the hold
//             [x] a held key repeats at the compositor's rate and delay
//             [ ] keyboard layouts other than US for C and H  [ ] outputs added while it is up
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "backends/wayland/capture.h"
#include "backends/wayland/shm_buffer.h"
#include "backends/wayland/wayland_connection.h"
#include "platform/services.h"

struct wp_viewport;
struct zwlr_layer_surface_v1;

namespace wayland {

class LayerOverlay final : public platform::KeyboardGrab, public PointerSource {
public:
    // Whether the compositor offers what the overlay needs.
    static bool offered(const WaylandConnection& connection);

    // `connection` outlives the overlay.
    explicit LayerOverlay(WaylandConnection& connection);
    ~LayerOverlay() override;
    LayerOverlay(const LayerOverlay&) = delete;
    LayerOverlay& operator=(const LayerOverlay&) = delete;

    // Puts the overlay up and waits until the compositor shows it; false when it will not.
    bool take() override;
    void release() override;
    // The pointer's place over the overlay, the last one after it was taken down.
    std::optional<forms::Point> pointer() override { return pointer_; }

    // Tells the program what happened over the overlay since the last call, after the
    // connection was dispatched: the listeners only note it, so that no handler of the
    // program runs inside a wait of the connection.
    void deliver();
    // How long until a held key repeats; nothing while none does.
    std::optional<std::chrono::milliseconds> untilRepeat() const;

private:
    struct Surface {
        LayerOverlay* owner = nullptr;
        forms::Rect area;
        wl_surface* surface = nullptr;
        zwlr_layer_surface_v1* layer = nullptr;
        wp_viewport* viewport = nullptr;
        bool configured = false;
    };
    struct Event {
        std::optional<platform::GrabEnd> ended;  // nothing: a key
        platform::GrabbedKey key = platform::GrabbedKey::Other;
        bool shift = false;
    };

    static void configure(Surface& s, uint32_t serial, uint32_t width, uint32_t height);
    Surface* surfaceOf(wl_surface* surface);
    void moved(wl_fixed_t x, wl_fixed_t y);
    void pressed(uint32_t code, bool down);
    void teardown();

    WaylandConnection& c_;
    bool held_ = false;
    std::vector<std::unique_ptr<Surface>> surfaces_;
    ShmBuffer clear_;  // the one transparent pixel every surface shows
    wl_pointer* wlPointer_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    Surface* under_ = nullptr;  // the surface the pointer is over
    std::optional<forms::Point> pointer_;
    bool shiftDown_ = false;
    std::vector<Event> events_;
    // The compositor's key repeat (wl_keyboard.repeat_info), and the key held for it.
    int32_t repeatRate_ = 25;  // a second; 0 for none
    std::chrono::milliseconds repeatDelay_{600};
    std::optional<uint32_t> repeating_;
    std::chrono::steady_clock::time_point repeatAt_;
};

}  // namespace wayland
