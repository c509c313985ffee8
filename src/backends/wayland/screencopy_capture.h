// The desktop's pixels on a wlroots compositor (sway, Hyprland): each copy asks for just the
// rectangle it needs, of every output the rectangle meets, through zwlr_screencopy_manager_v1.
//
// Implements: [x] capture_output_region per output, without the cursor, into wl_shm buffers
//                 kept for the sizes a tick copies
//             [x] xRGB and xBGR formats, rows top down or bottom up (y_invert)
//             [x] a scaled output's larger buffer sampled nearest to the logical size
//             [x] black where no output lies, and where a copy failed or came too late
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
    // Two buffers for each output a copy meets: a tick copies the pixel under the pointer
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
        forms::Rect part;  // on the desktop
        Buffers* buffers = nullptr;
        ShmBuffer* buffer = nullptr;  // the one filled
        ShmLayout layout;
        bool offered = false;  // a wl_shm buffer of a format the program reads
        bool copying = false;
        bool finished = false;
        bool ready = false;
    };

    static void startCopy(Frame& f);
    static void finish(Frame& f, bool ready);

    WaylandConnection& c_;
    wl_event_queue* queue_;
    // The manager as seen on our queue, so that the frames' events land there and a copy
    // dispatches nothing else.
    zwlr_screencopy_manager_v1* manager_;
    std::vector<std::unique_ptr<Buffers>> buffers_;
    std::vector<Frame> frames_;
};

}  // namespace wayland
