#include "backends/wayland/screencopy_capture.h"

#include <algorithm>

#include "wlr-screencopy-unstable-v1-client-protocol.h"

namespace wayland {

namespace {

// Long enough for a changing screen's next frame on a slow compositor; a tick that waits
// longer shows black there rather than stall.
constexpr std::chrono::milliseconds kFrameDeadline{200};

}  // namespace

ScreencopyCapture::ScreencopyCapture(WaylandConnection& connection)
    : c_(connection), queue_(wl_display_create_queue(connection.display())) {
    manager_ = static_cast<zwlr_screencopy_manager_v1*>(wl_proxy_create_wrapper(connection.screencopy()));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(manager_), queue_);
}

ScreencopyCapture::~ScreencopyCapture() {
    for (Frame& f : frames_)
        if (f.frame) zwlr_screencopy_frame_v1_destroy(f.frame);
    wl_proxy_wrapper_destroy(manager_);
    buffers_.clear();
    wl_event_queue_destroy(queue_);
}

std::vector<forms::Rect> ScreencopyCapture::monitors() {
    std::vector<forms::Rect> areas;
    for (const Output* out : c_.outputs()) areas.push_back(out->logical);
    return areas;
}

ShmBuffer& ScreencopyCapture::Buffers::forLayout(const ShmLayout& l) {
    for (int i = 0; i < 2; ++i)
        if (buffer[i].holds(l.format, l.width, l.height, l.stride)) return buffer[last = i];
    last = 1 - last;
    return buffer[last];
}

void ScreencopyCapture::finish(Frame& f, bool ready) {
    f.finished = true;
    f.ready = ready;
}

void ScreencopyCapture::startCopy(Frame& f) {
    if (f.copying || f.finished) return;
    if (!f.offered) {
        finish(f, false);
        return;
    }
    const ShmLayout& l = f.layout;
    f.buffer = &f.buffers->forLayout(l);
    wl_buffer* buffer = f.buffer->get(f.owner->c_.shm(), l.format, l.width, l.height, l.stride);
    if (!buffer) {
        finish(f, false);
        return;
    }
    f.copying = true;
    zwlr_screencopy_frame_v1_copy(f.frame, buffer);
}

bool ScreencopyCapture::copy(const forms::Rect& from, forms::Image& into) {
    into.resize(std::max(0, from.w), std::max(0, from.h));
    into.fill(0);
    if (!c_.alive()) return false;
    if (from.empty()) return true;

    static const zwlr_screencopy_frame_v1_listener listener = {
        [](void* data, zwlr_screencopy_frame_v1*, uint32_t format, uint32_t width, uint32_t height, uint32_t stride) {
            auto& f = *static_cast<Frame*>(data);
            // The first buffer the program can read is the one it fills.
            if (f.offered || !readableShmFormat(format) || stride < width * 4) return;
            f.offered = true;
            f.layout.format = format;
            f.layout.width = static_cast<int32_t>(width);
            f.layout.height = static_cast<int32_t>(height);
            f.layout.stride = static_cast<int32_t>(stride);
            // Before version 3 no buffer_done follows: this is the only buffer.
            if (zwlr_screencopy_frame_v1_get_version(f.frame) < 3) startCopy(f);
        },
        [](void* data, zwlr_screencopy_frame_v1*, uint32_t flags) {
            static_cast<Frame*>(data)->layout.yInvert = flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT;
        },
        [](void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {
            auto& f = *static_cast<Frame*>(data);
            finish(f, f.copying);  // a ready before the copy was asked for holds nothing
        },
        [](void* data, zwlr_screencopy_frame_v1*) { finish(*static_cast<Frame*>(data), false); },
        [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {},
        [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {},
        [](void* data, zwlr_screencopy_frame_v1*) { startCopy(*static_cast<Frame*>(data)); },
    };

    // Every output's part is asked for at once, so that the waits overlap.
    const std::vector<const Output*> outputs = c_.outputs();
    frames_.clear();
    frames_.reserve(outputs.size());
    for (const Output* out : outputs) {
        const forms::Rect part = from.intersected(out->logical);
        if (part.empty()) continue;
        if (buffers_.size() <= frames_.size()) buffers_.push_back(std::make_unique<Buffers>());
        Frame& f = frames_.emplace_back();
        f.owner = this;
        f.part = part;
        f.buffers = buffers_[frames_.size() - 1].get();
        f.frame = zwlr_screencopy_manager_v1_capture_output_region(manager_, 0, out->output, part.x - out->logical.x,
                                                                   part.y - out->logical.y, part.w, part.h);
        zwlr_screencopy_frame_v1_add_listener(f.frame, &listener, &f);
    }
    if (frames_.empty()) return true;

    const auto allFinished = [this] {
        return std::all_of(frames_.begin(), frames_.end(), [](const Frame& f) { return f.finished; });
    };
    c_.waitFor(queue_, allFinished, kFrameDeadline);
    for (Frame& f : frames_) {
        if (f.ready)
            drawShmPixels(f.buffer->pixels(), f.layout, into,
                          {f.part.x - from.x, f.part.y - from.y, f.part.w, f.part.h});
        zwlr_screencopy_frame_v1_destroy(f.frame);
        f.frame = nullptr;
    }
    frames_.clear();
    if (c_.alive()) return true;
    into.fill(0);
    return false;
}

}  // namespace wayland
