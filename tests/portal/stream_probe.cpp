// A small consumer of screen-cast streams, to prove the test portal and the producer without
// the program: over the PipeWire connection the portal handed out (a file descriptor), it
// follows the given nodes and prints one line for each thing they tell, flushed at once:
//   format I NAME W H            the stream's format was fixed
//   frame I R,G,B R,G,B          a picture: its top-left and bottom-right pixel
//   cursor I X Y | nocursor I    the pointer over monitor I's picture, or not over it
//   ended I                      the stream ended
// It offers room for a cursor bitmap of up to 512 x 512 pixels.
//
// usage: stream_probe FD NODE [NODE...]; it ends when stdin closes.
#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Follower {
    int index = 0;
    pw_stream* stream = nullptr;
    spa_hook listener{};
    spa_video_info_raw info{};
    bool ended = false;
};

pw_main_loop* gLoop = nullptr;
constexpr int kCursorMax = 512;

void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

const char* formatName(uint32_t f) {
    switch (f) {
    case SPA_VIDEO_FORMAT_BGRx: return "BGRx";
    case SPA_VIDEO_FORMAT_BGRA: return "BGRA";
    case SPA_VIDEO_FORMAT_RGBx: return "RGBx";
    case SPA_VIDEO_FORMAT_RGBA: return "RGBA";
    case SPA_VIDEO_FORMAT_xRGB: return "xRGB";
    case SPA_VIDEO_FORMAT_xBGR: return "xBGR";
    default: return "other";
    }
}

std::string rgbAt(const Follower& f, const uint8_t* pixels, int stride, int x, int y) {
    const uint8_t* p = pixels + size_t(y) * stride + size_t(x) * 4;
    int r = 0, g = 0, b = 0;
    switch (f.info.format) {
    case SPA_VIDEO_FORMAT_BGRx: case SPA_VIDEO_FORMAT_BGRA: b = p[0]; g = p[1]; r = p[2]; break;
    case SPA_VIDEO_FORMAT_RGBx: case SPA_VIDEO_FORMAT_RGBA: r = p[0]; g = p[1]; b = p[2]; break;
    case SPA_VIDEO_FORMAT_xRGB: r = p[1]; g = p[2]; b = p[3]; break;
    case SPA_VIDEO_FORMAT_xBGR: b = p[1]; g = p[2]; r = p[3]; break;
    default: break;
    }
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

void onStateChanged(void* data, pw_stream_state, pw_stream_state state, const char*) {
    auto* f = static_cast<Follower*>(data);
    if ((state == PW_STREAM_STATE_UNCONNECTED || state == PW_STREAM_STATE_ERROR) && !f->ended) {
        f->ended = true;
        say("ended %d\n", f->index);
    }
}

void onParamChanged(void* data, uint32_t id, const spa_pod* param) {
    auto* f = static_cast<Follower*>(data);
    if (id != SPA_PARAM_Format || !param || spa_format_video_raw_parse(param, &f->info) < 0) return;
    say("format %d %s %u %u\n", f->index, formatName(f->info.format), f->info.size.width, f->info.size.height);
    uint8_t storage[1024];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(storage, sizeof(storage));
    const int cursorLeast = int(sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap) + 4);
    const int cursorMost = int(sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap)) + kCursorMax * kCursorMax * 4;
    const spa_pod* params[3];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers,
        SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta,
        SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header), SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
    params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta,
        SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Cursor),
        SPA_PARAM_META_size, SPA_POD_CHOICE_RANGE_Int(cursorMost, cursorLeast, cursorMost)));
    pw_stream_update_params(f->stream, params, 3);
}

void onProcess(void* data) {
    auto* f = static_cast<Follower*>(data);
    pw_buffer* buffer;
    while ((buffer = pw_stream_dequeue_buffer(f->stream))) {
        spa_buffer* spa = buffer->buffer;
        const spa_data& d = spa->datas[0];
        if (d.chunk->size > 0 && !(d.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) && d.data) {
            const auto* pixels = static_cast<const uint8_t*>(d.data) + d.chunk->offset;
            const int stride = d.chunk->stride ? d.chunk->stride : int(f->info.size.width) * 4;
            const int w = int(f->info.size.width), h = int(f->info.size.height);
            say("frame %d %s %s\n", f->index, rgbAt(*f, pixels, stride, 0, 0).c_str(), rgbAt(*f, pixels, stride, w - 1, h - 1).c_str());
        }
        auto* cursor = static_cast<spa_meta_cursor*>(spa_buffer_find_meta_data(spa, SPA_META_Cursor, sizeof(spa_meta_cursor)));
        if (cursor && cursor->id != 0)
            say("cursor %d %d %d\n", f->index, cursor->position.x, cursor->position.y);
        else if (cursor)
            say("nocursor %d\n", f->index);
        pw_stream_queue_buffer(f->stream, buffer);
    }
}

const pw_stream_events kEvents = [] {
    pw_stream_events e{};
    e.version = PW_VERSION_STREAM_EVENTS;
    e.state_changed = onStateChanged;
    e.param_changed = onParamChanged;
    e.process = onProcess;
    return e;
}();

void onInput(void*, int fd, uint32_t) {
    char c[64];
    if (read(fd, c, sizeof(c)) <= 0) pw_main_loop_quit(gLoop);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<uint32_t> nodes;
    int fd = -1;
    for (int i = 1; i < argc; ++i) {
        if (fd < 0)
            fd = std::atoi(argv[i]);
        else
            nodes.push_back(uint32_t(std::strtoul(argv[i], nullptr, 10)));
    }
    if (fd < 0 || nodes.empty()) {
        std::fprintf(stderr, "usage: stream_probe FD NODE [NODE...]\n");
        return 2;
    }
    pw_init(&argc, &argv);
    gLoop = pw_main_loop_new(nullptr);
    pw_loop* loop = pw_main_loop_get_loop(gLoop);
    pw_context* context = pw_context_new(loop, nullptr, 0);
    pw_core* core = pw_context_connect_fd(context, fd, nullptr, 0);
    if (!core) {
        std::fprintf(stderr, "stream_probe: the descriptor is no PipeWire connection\n");
        return 1;
    }
    std::vector<std::unique_ptr<Follower>> followers;
    for (size_t i = 0; i < nodes.size(); ++i) {
        auto f = std::make_unique<Follower>();
        f->index = int(i);
        f->stream = pw_stream_new(core, "lentix-test-probe",
                                  pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                    PW_KEY_MEDIA_ROLE, "Screen", nullptr));
        pw_stream_add_listener(f->stream, &f->listener, &kEvents, f.get());
        uint8_t storage[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(storage, sizeof(storage));
        const spa_rectangle least = SPA_RECTANGLE(1, 1), most = SPA_RECTANGLE(16384, 16384), usual = SPA_RECTANGLE(1920, 1080);
        const spa_fraction none = SPA_FRACTION(0, 1), rate = SPA_FRACTION(30, 1), top = SPA_FRACTION(1000, 1);
        const spa_pod* format = static_cast<const spa_pod*>(spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat,
            SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
            SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw),
            SPA_FORMAT_VIDEO_format, SPA_POD_CHOICE_ENUM_Id(7, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA,
                                                            SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA, SPA_VIDEO_FORMAT_xRGB,
                                                            SPA_VIDEO_FORMAT_xBGR),
            SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&usual, &least, &most),
            SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&rate, &none, &top)));
        if (pw_stream_connect(f->stream, PW_DIRECTION_INPUT, nodes[i],
                              pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_DONT_RECONNECT),
                              &format, 1) < 0) {
            std::fprintf(stderr, "stream_probe: could not connect to node %u\n", nodes[i]);
            return 1;
        }
        followers.push_back(std::move(f));
    }
    pw_loop_add_io(loop, STDIN_FILENO, SPA_IO_IN | SPA_IO_HUP, false, onInput, nullptr);
    pw_main_loop_run(gLoop);
    for (auto& f : followers) pw_stream_destroy(f->stream);
    pw_core_disconnect(core);
    pw_context_destroy(context);
    pw_main_loop_destroy(gLoop);
    pw_deinit();
    return 0;
}
