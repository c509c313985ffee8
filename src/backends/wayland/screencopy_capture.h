// The desktop's pixels on a wlroots compositor (sway, Hyprland): each copy asks for just the
// rectangle it needs, of every output the rectangle meets, through zwlr_screencopy_manager_v1.
// A still screen costs no request: after a copy, a frame of the same rectangle waits on each
// output until the compositor has damage there, and a copy of that rectangle takes its pixels
// only once it came; until then the last pixels stand.
//
// Implements: [x] capture_output_region per output, without the cursor, into wl_shm buffers
//                 kept for the sizes a tick copies
//             [x] xRGB and xBGR formats, rows top down or bottom up (y_invert)
//             [x] a scaled output's larger buffer sampled nearest to the logical size
//             [x] black where no output lies, and where a copy failed or came too late
//             [x] copies of the same rectangle without a request while the screen is still
//             [x] false once the compositor is gone
//             [ ] dmabuf buffers (wl_shm is always offered for the copies asked for)
//             [ ] the pointer (the compositor tells it to no passive client)
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "backends/wayland/capture.h"
#include "backends/wayland/shm_buffer.h"
#include "backends/wayland/shm_pixels.h"
#include "backends/wayland/wayland_connection.h"

struct zwlr_screencopy_frame_v1;
struct zwlr_screencopy_manager_v1;

namespace wayland {

class ScreencopyCapture final : public Capture {
public:
    // `connection` offers screencopy and outlives the capture.
    explicit ScreencopyCapture(WaylandConnection& connection);
    ~ScreencopyCapture() override;
    ScreencopyCapture(const ScreencopyCapture&) = delete;
    ScreencopyCapture& operator=(const ScreencopyCapture&) = delete;

    bool copy(const forms::Rect& from, forms::Image& into) override;
    std::vector<forms::Rect> monitors() override;
    std::optional<forms::Point> pointer() override { return std::nullopt; }

private:
    // Two buffers for each output a copy meets: a tick may copy the pixel under the pointer
    // and the view around it, two sizes, each of which keeps its buffer.
    struct Buffers {
        ShmBuffer buffer[2];
        int last = 0;
        ShmBuffer& forLayout(const ShmLayout& l);
    };
    // One output's part of a copy.
    struct Frame {
        ScreencopyCapture* owner = nullptr;
        zwlr_screencopy_frame_v1* frame = nullptr;
        const Output* output = nullptr;
        forms::Rect part;  // on the desktop
        Buffers* buffers = nullptr;
        ShmBuffer* buffer = nullptr;  // the one filled
        ShmLayout layout;
        bool withDamage = false;  // filled only once the compositor has damage for it
        bool offered = false;     // a wl_shm buffer of a format the program reads
        bool copying = false;
        bool finished = false;
        bool ready = false;
    };

    // Asks for `f`'s part of its output anew; the copy follows the compositor's buffer offer.
    void request(Frame& f);
    static void startCopy(Frame& f);
    static void finish(Frame& f, bool ready);
    static void drop(Frame& f);
    // The outputs' parts of `from`, each with its buffers, into `frames`.
    void plan(const forms::Rect& from, std::vector<Frame>& frames);
    // Takes the waiting frames' new pixels into the kept image, or false when one failed or
    // the outputs changed, and the rectangle must be copied afresh.
    bool takeDamage(const forms::Rect& from);
    // Sets the waiting frames of the rectangle just copied; nothing waits when it fails.
    void arm(const forms::Rect& from);
    bool armFrames();
    void dropArmed();

    WaylandConnection& c_;
    wl_event_queue* queue_;
    // The manager as seen on our queue, so that the frames' events land there and a copy
    // dispatches nothing else.
    zwlr_screencopy_manager_v1* manager_;
    std::vector<std::unique_ptr<Buffers>> buffers_;
    std::vector<Frame> frames_;
    // The frames that wait for damage of `kept_`'s rectangle, and its last pixels.
    std::vector<Frame> armed_;
    forms::Rect keptFrom_;
    forms::Rect lastCopied_;  // the rectangle of the last whole copy
    forms::Image kept_;
};

}  // namespace wayland
