#include "backends/wayland/pipewire_capture.h"

#include <pipewire/pipewire.h>
#include <unistd.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "backends/wayland/frame_crop.h"
#include "backends/wayland/pipewire_library.h"

namespace wayland {

namespace {

// The cursor's metadata with a bitmap of w x h pixels. mutter offers a fixed 384 x 384 one
// and sends no cursor at all to a stream whose range stops short of it.
constexpr int32_t cursorMetaSize(int32_t w, int32_t h) {
    return static_cast<int32_t>(sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap)) + w * h * 4;
}

std::optional<PixelOrder> orderOf(uint32_t format) {
    switch (format) {
    case SPA_VIDEO_FORMAT_BGRx:
    case SPA_VIDEO_FORMAT_BGRA: return PixelOrder::BGRx;
    case SPA_VIDEO_FORMAT_RGBx:
    case SPA_VIDEO_FORMAT_RGBA: return PixelOrder::RGBx;
    case SPA_VIDEO_FORMAT_xRGB: return PixelOrder::xRGB;
    case SPA_VIDEO_FORMAT_xBGR: return PixelOrder::xBGR;
    default: return std::nullopt;
    }
}

// RAII for the thread loop's lock.
class Locked {
public:
    explicit Locked(pw_thread_loop* loop) : loop_(loop) { pipeWire().pw_thread_loop_lock(loop_); }
    ~Locked() { pipeWire().pw_thread_loop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pw_thread_loop* loop_;
};

}  // namespace

struct PipeWireCapture::State {
    struct Stream {
        State* state = nullptr;
        StreamPlace place;
        pw_stream* stream = nullptr;
        spa_hook listener{};
        bool running = false;
        // From the negotiated format; no order while the format is none the program reads.
        std::optional<PixelOrder> order;
        int32_t width = 0;
        int32_t height = 0;
        // The newest picture, copied out of its buffer in the format's order, rows packed.
        std::vector<uint8_t> picture;
        std::optional<forms::Point> cursor;
        uint64_t cursorSeen = 0;  // when, in the order of all streams' cursor reports

        forms::Rect area() const {
            const int32_t w = place.width > 0 ? place.width : width, h = place.height > 0 ? place.height : height;
            return {place.position.x, place.position.y, w, h};
        }
    };

    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    spa_hook coreListener{};
    pw_registry* registry = nullptr;
    spa_hook registryListener{};
    std::vector<std::unique_ptr<Stream>> streams;
    bool ended = false;
    uint64_t cursorReports = 0;
    // The rectangle the program copied last; a picture of a monitor elsewhere changes no view.
    std::optional<forms::Rect> lastCopied;
    // Set on PipeWire's thread, taken on the program's at every tick without the lock.
    std::atomic<bool> newPicture{false};
    std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();

    ~State() {
        // The thread stops first, so that no callback runs while the streams go.
        if (loop) pipeWire().pw_thread_loop_stop(loop);
        for (const auto& s : streams) {
            if (!s->stream) continue;
            spa_hook_remove(&s->listener);
            pipeWire().pw_stream_destroy(s->stream);
        }
        if (registry) {
            spa_hook_remove(&registryListener);
            pipeWire().pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
        }
        if (core) {
            spa_hook_remove(&coreListener);
            pipeWire().pw_core_disconnect(core);
        }
        if (context) pipeWire().pw_context_destroy(context);
        if (loop) pipeWire().pw_thread_loop_destroy(loop);
    }
};

namespace {

using State = PipeWireCapture::State;
using Stream = State::Stream;

void onCoreError(void* data, uint32_t id, int, int res, const char*) {
    // The socket closed: the portal or PipeWire went away.
    if (id == PW_ID_CORE && res == -EPIPE) static_cast<State*>(data)->ended = true;
}

// A monitor's stream went from the desktop (the user stopped sharing it): its consumer stays
// and waits, unless a session manager removes it.
void onGlobalRemoved(void* data, uint32_t id) {
    auto* state = static_cast<State*>(data);
    for (const auto& s : state->streams)
        if (s->place.node == id) state->ended = true;
}

void onStateChanged(void* data, pw_stream_state old, pw_stream_state now, const char*) {
    auto* s = static_cast<Stream*>(data);
    s->running = now == PW_STREAM_STATE_STREAMING;
    if (now == PW_STREAM_STATE_ERROR || (now == PW_STREAM_STATE_UNCONNECTED && old != PW_STREAM_STATE_UNCONNECTED))
        s->state->ended = true;
}

// After the format: buffers the program can map, and the header and cursor metadata.
// Each buffer goes back in the process call that brought it, so the count only needs room
// for what one cycle brings (a picture and a cursor move): 4, within what the desktop
// offers. A buffer kept longer starves the desktop: mutter, short of one, drops pointer
// updates.
void askForBuffers(Stream& s) {
    uint8_t room[1024];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(room, sizeof(room));
    const spa_pod* params[3];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers,
        SPA_PARAM_BUFFERS_buffers, SPA_POD_CHOICE_RANGE_Int(4, 2, 16),
        SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta,
        SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
        SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
    params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta,
        SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Cursor),
        SPA_PARAM_META_size, SPA_POD_CHOICE_RANGE_Int(cursorMetaSize(64, 64), cursorMetaSize(1, 1),
                                                      cursorMetaSize(384, 384))));
    pipeWire().pw_stream_update_params(s.stream, params, 3);
}

void onParamChanged(void* data, uint32_t id, const spa_pod* param) {
    auto* s = static_cast<Stream*>(data);
    if (!param || id != SPA_PARAM_Format) return;
    uint32_t mediaType = 0, mediaSubtype = 0;
    spa_video_info_raw raw{};
    s->order.reset();
    // The picture of the old format is no picture of the new one.
    s->picture.clear();
    if (spa_format_parse(param, &mediaType, &mediaSubtype) < 0 || mediaType != SPA_MEDIA_TYPE_video ||
        mediaSubtype != SPA_MEDIA_SUBTYPE_raw || spa_format_video_raw_parse(param, &raw) < 0)
        return;
    s->order = orderOf(raw.format);
    s->width = static_cast<int32_t>(std::min<uint32_t>(raw.size.width, 1 << 15));
    s->height = static_cast<int32_t>(std::min<uint32_t>(raw.size.height, 1 << 15));
    askForBuffers(*s);
}

// A buffer that holds a picture; one with only the cursor's news holds none.
bool holdsPicture(const pw_buffer* buffer) {
    const spa_buffer* b = buffer->buffer;
    const auto* header = static_cast<const spa_meta_header*>(spa_buffer_find_meta_data(b, SPA_META_Header, sizeof(spa_meta_header)));
    if (header && (header->flags & SPA_META_HEADER_FLAG_CORRUPTED)) return false;
    if (b->n_datas < 1) return false;
    const spa_data& d = b->datas[0];
    if (d.type != SPA_DATA_MemFd && d.type != SPA_DATA_MemPtr) return false;
    return d.data && d.chunk && d.chunk->size > 0 && !(d.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED);
}

void readCursor(Stream& s, const pw_buffer* buffer) {
    const auto* c = static_cast<const spa_meta_cursor*>(
        spa_buffer_find_meta_data(buffer->buffer, SPA_META_Cursor, sizeof(spa_meta_cursor)));
    // An id of 0 brings no news of the cursor, nor does a place off the stream's frame.
    if (!c || !spa_meta_cursor_is_valid(c)) return;
    const forms::Point at{c->position.x, c->position.y};
    if (!frameToDesktop(at, s.width, s.height, s.area())) return;
    s.cursor = at;
    s.cursorSeen = ++s.state->cursorReports;
}

// Copies the buffer's picture into the stream's own; a buffer that does not hold the whole
// frame its format promises leaves the last picture, and says so.
bool keepPicture(Stream& s, const pw_buffer* buffer) {
    if (!s.order || s.width <= 0 || s.height <= 0) return false;
    const spa_data& d = buffer->buffer->datas[0];
    const int64_t rowBytes = int64_t{s.width} * 4;
    const int64_t stride = d.chunk->stride > 0 ? d.chunk->stride : rowBytes;
    const int64_t offset = d.chunk->offset;
    if (stride < rowBytes || offset + stride * (s.height - 1) + rowBytes > int64_t{d.maxsize}) return false;
    s.picture.resize(static_cast<size_t>(rowBytes) * s.height);
    const auto* from = static_cast<const uint8_t*>(d.data) + offset;
    for (int32_t y = 0; y < s.height; ++y)
        std::memcpy(s.picture.data() + y * rowBytes, from + y * stride, static_cast<size_t>(rowBytes));
    return true;
}

// Runs on PipeWire's thread, which holds the lock: the stream's monitor shows part of what
// the program copied last, or nothing was copied yet.
void noteNewPicture(Stream& s) {
    State& state = *s.state;
    if (!state.lastCopied || !s.area().intersected(*state.lastCopied).empty()) state.newPicture = true;
}

// Every buffer goes back at once, a picture's after it was copied: only the newest picture
// of the cycle is copied.
void onProcess(void* data) {
    auto* s = static_cast<Stream*>(data);
    pw_buffer* newest = nullptr;
    while (pw_buffer* b = pipeWire().pw_stream_dequeue_buffer(s->stream)) {
        readCursor(*s, b);
        if (!holdsPicture(b)) {
            pipeWire().pw_stream_queue_buffer(s->stream, b);
            continue;
        }
        if (newest) pipeWire().pw_stream_queue_buffer(s->stream, newest);
        newest = b;
    }
    if (!newest) return;
    if (keepPicture(*s, newest)) noteNewPicture(*s);
    pipeWire().pw_stream_queue_buffer(s->stream, newest);
}

// The stream's picture as the crop reads it; nothing while none came.
std::optional<FrameView> pictureOf(const Stream& s) {
    if (s.picture.empty()) return std::nullopt;
    return FrameView{s.picture.data(), s.width, s.height, s.width * 4, *s.order};
}

const pw_core_events kCoreEvents = [] {
    pw_core_events e{};
    e.version = PW_VERSION_CORE_EVENTS;
    e.error = onCoreError;
    return e;
}();

const pw_registry_events kRegistryEvents = [] {
    pw_registry_events e{};
    e.version = PW_VERSION_REGISTRY_EVENTS;
    e.global_remove = onGlobalRemoved;
    return e;
}();

const pw_stream_events kStreamEvents = [] {
    pw_stream_events e{};
    e.version = PW_VERSION_STREAM_EVENTS;
    e.state_changed = onStateChanged;
    e.param_changed = onParamChanged;
    e.process = onProcess;
    return e;
}();

// The formats the program reads, at the monitor's size where the portal told it.
const spa_pod* formatsWanted(spa_pod_builder& b, const StreamPlace& place) {
    const spa_rectangle size{static_cast<uint32_t>(place.width > 0 ? place.width : 1920),
                             static_cast<uint32_t>(place.height > 0 ? place.height : 1080)};
    const spa_rectangle smallest{1, 1}, largest{16384, 16384};
    const spa_fraction rate{30, 1}, slowest{0, 1}, fastest{1000, 1};
    return static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat,
        SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw),
        SPA_FORMAT_VIDEO_format, SPA_POD_CHOICE_ENUM_Id(7, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx,
                                                        SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBx,
                                                        SPA_VIDEO_FORMAT_RGBA, SPA_VIDEO_FORMAT_xRGB,
                                                        SPA_VIDEO_FORMAT_xBGR),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&size, &smallest, &largest),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&rate, &slowest, &fastest)));
}

}  // namespace

PipeWireCapture::PipeWireCapture(std::unique_ptr<State> state) : state_(std::move(state)) {}

PipeWireCapture::~PipeWireCapture() = default;

std::unique_ptr<PipeWireCapture> PipeWireCapture::open(int fd, const std::vector<StreamPlace>& places, std::string& why) {
    if (!loadPipeWire()) {
        close(fd);
        why = kStreamFailed;
        return nullptr;
    }

    auto state = std::make_unique<State>();
    state->loop = pipeWire().pw_thread_loop_new("lentix-screen", nullptr);
    if (!state->loop) {
        why = kStreamFailed;
        return nullptr;
    }
    state->context = pipeWire().pw_context_new(pipeWire().pw_thread_loop_get_loop(state->loop), nullptr, 0);
    if (!state->context || pipeWire().pw_thread_loop_start(state->loop) < 0) {
        why = kStreamFailed;
        return nullptr;
    }
    const Locked locked(state->loop);
    state->core = pipeWire().pw_context_connect_fd(state->context, fd, nullptr, 0);
    if (!state->core) {
        why = kStreamFailed;
        return nullptr;
    }
    pw_core_add_listener(state->core, &state->coreListener, &kCoreEvents, state.get());
    state->registry = pw_core_get_registry(state->core, PW_VERSION_REGISTRY, 0);
    if (state->registry) pw_registry_add_listener(state->registry, &state->registryListener, &kRegistryEvents, state.get());
    for (const StreamPlace& place : places) {
        auto s = std::make_unique<Stream>();
        s->state = state.get();
        s->place = place;
        // Not linked to another source when the monitor's stream ends: the sharing ended.
        s->stream = pipeWire().pw_stream_new(
            state->core, "lentix",
            pipeWire().pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE,
                                         "Screen", PW_KEY_NODE_DONT_RECONNECT, "true", nullptr));
        if (!s->stream) {
            why = kStreamFailed;
            return nullptr;
        }
        pipeWire().pw_stream_add_listener(s->stream, &s->listener, &kStreamEvents, s.get());
        uint8_t room[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(room, sizeof(room));
        const spa_pod* params[] = {formatsWanted(b, place)};
        Stream& added = *state->streams.emplace_back(std::move(s));
        if (pipeWire().pw_stream_connect(
                added.stream, PW_DIRECTION_INPUT, place.node,
                static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS), params, 1) < 0) {
            why = kStreamFailed;
            return nullptr;
        }
    }
    return std::unique_ptr<PipeWireCapture>(new PipeWireCapture(std::move(state)));
}

bool PipeWireCapture::copy(const forms::Rect& from, forms::Image& into) {
    into.resize(std::max(0, from.w), std::max(0, from.h));
    into.fill(0);
    const Locked locked(state_->loop);
    if (state_->ended) return false;
    state_->lastCopied = from;
    for (const auto& s : state_->streams)
        if (const std::optional<FrameView> frame = pictureOf(*s)) cropFrame(*frame, s->area(), from, into);
    return true;
}

std::vector<forms::Rect> PipeWireCapture::monitors() {
    const Locked locked(state_->loop);
    std::vector<forms::Rect> areas;
    for (const auto& s : state_->streams)
        if (!s->area().empty()) areas.push_back(s->area());
    return areas;
}

std::vector<forms::Rect> PipeWireCapture::withoutPicture() {
    // Long enough for a desktop that sends its first picture late; short enough that the
    // user is not left wondering.
    constexpr std::chrono::seconds kPictureDeadline{3};
    const Locked locked(state_->loop);
    std::vector<forms::Rect> areas;
    if (std::chrono::steady_clock::now() - state_->opened < kPictureDeadline) return areas;
    for (const auto& s : state_->streams)
        if (s->cursorSeen > 0 && s->picture.empty() && !s->area().empty()) areas.push_back(s->area());
    return areas;
}

bool PipeWireCapture::takeNewPicture() { return state_->newPicture.exchange(false); }

std::optional<forms::Point> PipeWireCapture::pointer() {
    const Locked locked(state_->loop);
    const Stream* latest = nullptr;
    for (const auto& s : state_->streams)
        if (s->cursor && !s->area().empty() && (!latest || s->cursorSeen > latest->cursorSeen)) latest = s.get();
    if (!latest) return std::nullopt;
    return frameToDesktop(*latest->cursor, latest->width, latest->height, latest->area());
}

PipeWireCapture::Progress PipeWireCapture::progress() {
    const Locked locked(state_->loop);
    if (state_->ended) return Progress::Ended;
    const bool running = std::all_of(state_->streams.begin(), state_->streams.end(), [](const auto& s) { return s->running; });
    return running ? Progress::Streaming : Progress::Starting;
}

void PipeWireCapture::end() {
    const Locked locked(state_->loop);
    state_->ended = true;
}

}  // namespace wayland
