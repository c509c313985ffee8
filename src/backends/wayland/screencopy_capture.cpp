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
    for (Frame& f : frames_) drop(f);
    dropArmed();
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
    if (f.withDamage)
        zwlr_screencopy_frame_v1_copy_with_damage(f.frame, buffer);
    else
        zwlr_screencopy_frame_v1_copy(f.frame, buffer);
}

void ScreencopyCapture::drop(Frame& f) {
    if (f.frame) zwlr_screencopy_frame_v1_destroy(f.frame);
    f.frame = nullptr;
}

void ScreencopyCapture::request(Frame& f) {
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
        // Where the damage lies does not matter: the whole part is copied anew.
        [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {},
        [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {},
        [](void* data, zwlr_screencopy_frame_v1*) { startCopy(*static_cast<Frame*>(data)); },
    };
    const Output& out = *f.output;
    f.buffer = nullptr;
    f.layout = {};
    f.offered = f.copying = f.finished = f.ready = false;
    f.frame = zwlr_screencopy_manager_v1_capture_output_region(manager_, 0, out.output, f.part.x - out.logical.x,
                                                               f.part.y - out.logical.y, f.part.w, f.part.h);
    zwlr_screencopy_frame_v1_add_listener(f.frame, &listener, &f);
}

void ScreencopyCapture::plan(const forms::Rect& from, std::vector<Frame>& frames) {
    const std::vector<const Output*> outputs = c_.outputs();
    frames.clear();
    // The frames are their events' data: they must not move.
    frames.reserve(outputs.size());
    for (const Output* out : outputs) {
        const forms::Rect part = from.intersected(out->logical);
        if (part.empty()) continue;
        if (buffers_.size() <= frames.size()) buffers_.push_back(std::make_unique<Buffers>());
        Frame& f = frames.emplace_back();
        f.owner = this;
        f.output = out;
        f.part = part;
        f.buffers = buffers_[frames.size() - 1].get();
    }
}

bool ScreencopyCapture::armFrames() {
    // A frame waits for damage from its copy request on, which follows the buffer offer.
    const auto asked = [this] {
        return std::all_of(armed_.begin(), armed_.end(), [](const Frame& f) { return f.copying || f.finished; });
    };
    if (!c_.waitFor(queue_, asked, kFrameDeadline) || !c_.flush()) return false;
    return std::none_of(armed_.begin(), armed_.end(), [](const Frame& f) { return f.finished && !f.ready; });
}

void ScreencopyCapture::arm(const forms::Rect& from) {
    // Copies with damage came with version 2.
    if (zwlr_screencopy_manager_v1_get_version(manager_) < 2) return;
    plan(from, armed_);
    for (Frame& f : armed_) {
        f.withDamage = true;
        request(f);
    }
    keptFrom_ = from;
    if (!armFrames()) dropArmed();
}

void ScreencopyCapture::dropArmed() {
    for (Frame& f : armed_) drop(f);
    armed_.clear();
}

bool ScreencopyCapture::takeDamage(const forms::Rect& from) {
    // The outputs must still lie as they did when the frames were asked for.
    plan(from, frames_);
    const bool same = std::equal(frames_.begin(), frames_.end(), armed_.begin(), armed_.end(),
                                 [](const Frame& a, const Frame& b) { return a.output == b.output && a.part == b.part; });
    frames_.clear();
    if (!same) return false;
    c_.dispatch(queue_);
    bool again = false;
    for (Frame& f : armed_) {
        if (!f.finished) continue;  // no damage yet: its pixels stand
        if (!f.ready) return false;
        drawShmPixels(f.buffer->pixels(), f.layout, kept_, {f.part.x - from.x, f.part.y - from.y, f.part.w, f.part.h});
        drop(f);
        request(f);
        again = true;
    }
    return !again || armFrames();
}

bool ScreencopyCapture::copy(const forms::Rect& from, forms::Image& into) {
    if (!armed_.empty() && from == keptFrom_ && c_.alive() && takeDamage(from) && c_.alive()) {
        into = kept_;
        return true;
    }
    dropArmed();
    into.resize(std::max(0, from.w), std::max(0, from.h));
    into.fill(0);
    if (!c_.alive()) return false;
    if (from.empty()) return true;

    // Every output's part is asked for at once, so that the waits overlap.
    plan(from, frames_);
    if (frames_.empty()) return true;
    for (Frame& f : frames_) request(f);
    const auto allFinished = [this] {
        return std::all_of(frames_.begin(), frames_.end(), [](const Frame& f) { return f.finished; });
    };
    c_.waitFor(queue_, allFinished, kFrameDeadline);
    bool whole = true;
    for (Frame& f : frames_) {
        if (f.ready)
            drawShmPixels(f.buffer->pixels(), f.layout, into,
                          {f.part.x - from.x, f.part.y - from.y, f.part.w, f.part.h});
        whole = whole && f.ready;
        drop(f);
    }
    frames_.clear();
    if (!c_.alive()) {
        into.fill(0);
        return false;
    }
    // Only a whole copy may stand for the screen until it changes. Frames are armed once the
    // same rectangle is asked for twice in a row, as while the pointer rests: a moving
    // pointer's rectangles would each cost a round trip for nothing.
    const bool resting = whole && from == lastCopied_;
    lastCopied_ = whole ? from : forms::Rect{};
    if (resting) {
        kept_ = into;
        arm(from);
    }
    return true;
}

}  // namespace wayland
