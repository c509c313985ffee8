// A screen-cast source for the portal tests: one PipeWire video stream per monitor, fed only
// when the test says so, as a compositor feeds a screen cast. Each frame shows a pattern
// in desktop coordinates (so a stream mapped to the wrong
// place shows other colours) or a flat colour; the pointer travels as cursor metadata in
// buffers of its own that carry no picture (chunk size 0), and only the monitor under it tells
// a cursor. The stream offers its cursor metadata at one fixed size, 384 x 384 pixels, as
// GNOME's does: a consumer whose range stops short gets no cursor at all.
//
// It also links each consumer that targets one of its streams, as a session manager would,
// and when a stream ends it removes the consumer that asked not to be reconnected.
//
// It watches the buffers it sent: a consumer that keeps one starves a desktop of buffers
// (mutter then drops pointer updates). The stream hands out the buffers that came back in
// the order they came, so each comes round again within as many sends as there are buffers;
// one that did not is told on stdout as "held M", once.
//
// usage: stream_producer [--cursor-only] FORMAT NODES_FILE X,Y,W,H[,SCALE]...
//   With --cursor-only the streams send the pointer but never a picture, as KWin's headless
//   output does.
//   Each monitor lies at X,Y on the desktop, W x H logical pixels, its stream SCALE times as
//   large (1 unless given), as a desktop scaled to 200 % streams its monitors.
//   FORMAT is one of BGRx BGRA RGBx RGBA xRGB xBGR. Once every stream can be linked,
//   NODES_FILE gets a line "NODE_ID X Y W H" per monitor (written whole, at once, again
//   after a renew).
// Commands on stdin, one a line (M is a monitor's index):
//   pattern M | fill M RRGGBB   a new frame, damaged whole
//   cursor M X Y                the pointer at (X, Y) of monitor M's picture (buffer pixels)
//   end M                       the stream ends
//   renew M                     a new stream (a new node) takes the place of monitor M's;
//                               answered once the nodes file names it
// Each command is answered "done" on stdout once taken; its buffers go out at the graph's
// next cycle.
#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t cursorMetaSize(int w, int h) {
    return sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap) + size_t(w) * h * 4;
}
constexpr int kCursorSide = 16;

struct Monitor;

struct Producer {
    pw_main_loop* loop = nullptr;
    pw_core* core = nullptr;
    pw_registry* registry = nullptr;
    spa_hook registryListener{};
    spa_video_format format = SPA_VIDEO_FORMAT_UNKNOWN;
    bool cursorOnly = false;
    std::string nodesFile;
    std::vector<std::unique_ptr<Monitor>> monitors;
    spa_source* input = nullptr;
    std::string pendingInput;
    bool nodesWritten = false;
    bool answerWhenWritten = false;  // a renew is answered once its node is known

    // What the registry told of the graph: ports by node and direction, consumers' targets.
    struct Port {
        uint32_t node;
        bool output;
    };
    std::map<uint32_t, Port> ports;
    std::map<uint32_t, uint32_t> consumerTarget;  // consumer node -> targeted node
    std::map<uint32_t, bool> consumerStaysAlone;  // consumer node -> asked not to reconnect
    std::vector<std::pair<uint32_t, uint32_t>> linked;  // (output port, input port)
    std::vector<pw_proxy*> links;

    void linkWhatTargetsUs();
    void writeNodes();
    void command(const std::string& line);
    void answer() {
        std::printf("done\n");
        std::fflush(stdout);
    }
};

struct Monitor {
    Producer* producer = nullptr;
    int index = 0;
    int x = 0, y = 0, w = 0, h = 0;  // on the desktop, in logical pixels
    int scale = 1;                    // buffer pixels to a logical one
    int bufferWidth() const { return w * scale; }
    int bufferHeight() const { return h * scale; }
    pw_stream* stream = nullptr;
    spa_hook listener{};
    uint32_t node = SPA_ID_INVALID;
    bool negotiated = false;
    int stride = 0;

    // What the next buffer carries.
    bool pictureDue = false;
    bool cursorDue = false;
    uint32_t fillColour = 0;
    bool pattern = true;
    bool hasCursor = false;
    int cursorX = 0, cursorY = 0;
    bool bitmapSent = false;
    uint64_t sequence = 0;

    // The buffers sent and not seen back, with the send that took them.
    struct Sent {
        uint64_t send;
        bool told;
    };
    std::map<pw_buffer*, Sent> out;
    uint64_t sends = 0;
    int buffers = 0;

    void checkHeld();

    bool start();
    void produce();
    void end();
};

// The pattern's pixel at a desktop point, as portal_harness.sh's known() tells it: every
// 256 x 256 block of the desktop has a blue of its own.
void known(int x, int y, uint8_t rgb[3]) {
    rgb[0] = uint8_t(x % 256);
    rgb[1] = uint8_t(y % 256);
    rgb[2] = uint8_t(8 + 16 * (x / 256) + y / 256);
}

// Writes one pixel in the stream's format; a padding byte gets 0xFF's opposite so that a
// reader taking it for a colour shows a wrong one.
void putPixel(spa_video_format format, uint8_t* p, const uint8_t rgb[3]) {
    const uint8_t r = rgb[0], g = rgb[1], b = rgb[2];
    switch (format) {
    case SPA_VIDEO_FORMAT_BGRx: p[0] = b; p[1] = g; p[2] = r; p[3] = 0x00; break;
    case SPA_VIDEO_FORMAT_BGRA: p[0] = b; p[1] = g; p[2] = r; p[3] = 0xFF; break;
    case SPA_VIDEO_FORMAT_RGBx: p[0] = r; p[1] = g; p[2] = b; p[3] = 0x00; break;
    case SPA_VIDEO_FORMAT_RGBA: p[0] = r; p[1] = g; p[2] = b; p[3] = 0xFF; break;
    case SPA_VIDEO_FORMAT_xRGB: p[0] = 0x00; p[1] = r; p[2] = g; p[3] = b; break;
    case SPA_VIDEO_FORMAT_xBGR: p[0] = 0x00; p[1] = b; p[2] = g; p[3] = r; break;
    default: std::abort();
    }
}

void Monitor::checkHeld() {
    for (auto& [buffer, sent] : out) {
        if (sent.told || sends <= sent.send + uint64_t(buffers)) continue;
        sent.told = true;
        std::printf("held %d\n", index);
        std::fflush(stdout);
    }
}

void Monitor::produce() {
    if (producer->cursorOnly) pictureDue = false;
    if (!pictureDue && !cursorDue) return;
    pw_buffer* buffer = pw_stream_dequeue_buffer(stream);
    if (!buffer) return;  // the consumer holds them all: the next cycle tries again
    out.erase(buffer);
    checkHeld();
    spa_buffer* spa = buffer->buffer;
    spa_data& data = spa->datas[0];
    if (pictureDue) {
        auto* rows = static_cast<uint8_t*>(data.data);
        uint8_t rgb[3] = {uint8_t(fillColour >> 16), uint8_t(fillColour >> 8), uint8_t(fillColour)};
        for (int row = 0; row < bufferHeight(); ++row)
            for (int col = 0; col < bufferWidth(); ++col) {
                if (pattern) known(x + col / scale, y + row / scale, rgb);
                putPixel(producer->format, rows + size_t(row) * stride + size_t(col) * 4, rgb);
            }
        data.chunk->offset = 0;
        data.chunk->size = uint32_t(stride * bufferHeight());
        data.chunk->stride = stride;
        data.chunk->flags = SPA_CHUNK_FLAG_NONE;
        if (auto* damage = static_cast<spa_meta*>(spa_buffer_find_meta(spa, SPA_META_VideoDamage))) {
            auto* region = static_cast<spa_meta_region*>(spa_meta_first(damage));
            region->region = SPA_REGION(0, 0, uint32_t(bufferWidth()), uint32_t(bufferHeight()));
            ++region;
            if (spa_meta_check(region, damage)) region->region = SPA_REGION(0, 0, 0, 0);
        }
    } else {
        // As GNOME does: a buffer that only moves the cursor holds no picture. What its
        // memory holds is undefined; here it is a grey no picture shows, so that a consumer
        // that takes it for a picture shows it.
        std::memset(data.data, 0x5A, size_t(stride) * bufferHeight());
        data.chunk->size = 0;
        data.chunk->flags = SPA_CHUNK_FLAG_CORRUPTED;
    }
    if (auto* cursor = static_cast<spa_meta_cursor*>(spa_buffer_find_meta_data(spa, SPA_META_Cursor, sizeof(spa_meta_cursor)))) {
        if (!hasCursor) {
            cursor->id = 0;  // not over this monitor
        } else {
            cursor->id = 1;
            cursor->flags = 0;
            cursor->position.x = cursorX;
            cursor->position.y = cursorY;
            cursor->hotspot.x = cursor->hotspot.y = 0;
            cursor->bitmap_offset = 0;
            if (!bitmapSent) {
                // A white square: whoever draws the pointer into the view shows it plainly.
                cursor->bitmap_offset = sizeof(spa_meta_cursor);
                auto* bitmap = SPA_PTROFF(cursor, cursor->bitmap_offset, spa_meta_bitmap);
                bitmap->format = SPA_VIDEO_FORMAT_ARGB;
                bitmap->size.width = bitmap->size.height = kCursorSide;
                bitmap->stride = kCursorSide * 4;
                bitmap->offset = sizeof(spa_meta_bitmap);
                std::memset(SPA_PTROFF(bitmap, bitmap->offset, void), 0xFF, size_t(kCursorSide) * kCursorSide * 4);
                bitmapSent = true;
            }
        }
    }
    if (auto* header = static_cast<spa_meta_header*>(spa_buffer_find_meta_data(spa, SPA_META_Header, sizeof(spa_meta_header)))) {
        header->flags = 0;
        header->seq = ++sequence;
        header->pts = 0;
        header->dts_offset = 0;
    }
    pw_stream_queue_buffer(stream, buffer);
    out[buffer] = {++sends, false};
    pictureDue = cursorDue = false;
}

void Monitor::end() {
    if (!stream) return;
    pw_stream_destroy(stream);
    stream = nullptr;
    // A session manager removes a consumer that may not be linked to anything else.
    for (const auto& [consumer, target] : producer->consumerTarget)
        if (target == node && producer->consumerStaysAlone[consumer]) pw_registry_destroy(producer->registry, consumer);
}

void onStateChanged(void* data, pw_stream_state, pw_stream_state state, const char* error) {
    auto* m = static_cast<Monitor*>(data);
    if (state == PW_STREAM_STATE_ERROR) std::fprintf(stderr, "stream_producer: monitor %d: %s\n", m->index, error ? error : "error");
    if (state == PW_STREAM_STATE_PAUSED && m->node == SPA_ID_INVALID) {
        m->node = pw_stream_get_node_id(m->stream);
        m->producer->writeNodes();
        m->producer->linkWhatTargetsUs();
    }
}

void onParamChanged(void* data, uint32_t id, const spa_pod* param) {
    auto* m = static_cast<Monitor*>(data);
    if (id != SPA_PARAM_Format || !param) return;
    spa_video_info_raw info{};
    if (spa_format_video_raw_parse(param, &info) < 0) return;
    m->stride = m->bufferWidth() * 4;
    uint8_t storage[1024];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(storage, sizeof(storage));
    const spa_pod* params[4];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers,
        SPA_PARAM_BUFFERS_buffers, SPA_POD_CHOICE_RANGE_Int(4, 2, 16),
        SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1),
        SPA_PARAM_BUFFERS_size, SPA_POD_Int(m->stride * m->bufferHeight()),
        SPA_PARAM_BUFFERS_stride, SPA_POD_Int(m->stride),
        SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int(1 << SPA_DATA_MemFd)));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta,
        SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
        SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
    params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta,
        SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Cursor),
        SPA_PARAM_META_size, SPA_POD_Int(cursorMetaSize(384, 384))));
    params[3] = static_cast<const spa_pod*>(spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta,
        SPA_PARAM_META_type, SPA_POD_Id(SPA_META_VideoDamage),
        SPA_PARAM_META_size, SPA_POD_CHOICE_RANGE_Int(sizeof(spa_meta_region) * 16, sizeof(spa_meta_region) * 1,
                                                      sizeof(spa_meta_region) * 16)));
    pw_stream_update_params(m->stream, params, 4);
    m->negotiated = true;
}

void onAddBuffer(void* data, pw_buffer* buffer) {
    auto* m = static_cast<Monitor*>(data);
    ++m->buffers;
    spa_data& d = buffer->buffer->datas[0];
    if (!(d.type & (1 << SPA_DATA_MemFd))) {
        std::fprintf(stderr, "stream_producer: the consumer takes no MemFd buffers\n");
        return;
    }
    const size_t size = size_t(m->stride) * m->bufferHeight();
    const int fd = memfd_create("lentix-test-frame", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, off_t(size)) < 0) std::abort();
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) std::abort();
    d.type = SPA_DATA_MemFd;
    d.flags = SPA_DATA_FLAG_READWRITE;
    d.fd = fd;
    d.mapoffset = 0;
    d.maxsize = uint32_t(size);
    d.data = mapped;
}

void onRemoveBuffer(void* data, pw_buffer* buffer) {
    auto* m = static_cast<Monitor*>(data);
    m->out.erase(buffer);
    --m->buffers;
    spa_data& d = buffer->buffer->datas[0];
    if (d.type != SPA_DATA_MemFd) return;
    munmap(d.data, d.maxsize);
    close(int(d.fd));
}

// Called at each cycle of the graph's clock while the stream is linked: a buffer queued
// here reaches the consumer in the next one, and a cycle with nothing due sends nothing.
void onProcess(void* data) { static_cast<Monitor*>(data)->produce(); }

const pw_stream_events kStreamEvents = [] {
    pw_stream_events e{};
    e.version = PW_VERSION_STREAM_EVENTS;
    e.state_changed = onStateChanged;
    e.param_changed = onParamChanged;
    e.add_buffer = onAddBuffer;
    e.remove_buffer = onRemoveBuffer;
    e.process = onProcess;
    return e;
}();

bool Monitor::start() {
    const std::string name = "lentix-test-monitor-" + std::to_string(index);
    stream = pw_stream_new(producer->core, name.c_str(),
                           pw_properties_new(PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_NODE_NAME, name.c_str(), nullptr));
    pw_stream_add_listener(stream, &listener, &kStreamEvents, this);
    node = SPA_ID_INVALID;
    negotiated = false;
    bitmapSent = false;
    pictureDue = true;  // the first frame, once linked

    uint8_t storage[1024];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(storage, sizeof(storage));
    const spa_rectangle size = SPA_RECTANGLE(uint32_t(bufferWidth()), uint32_t(bufferHeight()));
    const spa_fraction none = SPA_FRACTION(0, 1), least = SPA_FRACTION(1, 1), most = SPA_FRACTION(60, 1);
    const spa_pod* format = static_cast<const spa_pod*>(spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat,
        SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw),
        SPA_FORMAT_VIDEO_format, SPA_POD_Id(producer->format),
        SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&none),
        SPA_FORMAT_VIDEO_maxFramerate, SPA_POD_CHOICE_RANGE_Fraction(&most, &least, &most)));
    if (pw_stream_connect(stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, PW_STREAM_FLAG_ALLOC_BUFFERS, &format, 1) < 0) {
        std::fprintf(stderr, "stream_producer: could not connect stream %d\n", index);
        return false;
    }
    return true;
}

void Producer::writeNodes() {
    if (nodesWritten) return;
    for (const auto& m : monitors)
        if (m->node == SPA_ID_INVALID) return;
    const std::string partial = nodesFile + ".partial";
    FILE* f = std::fopen(partial.c_str(), "w");
    if (!f) std::abort();
    for (const auto& m : monitors) std::fprintf(f, "%u %d %d %d %d\n", m->node, m->x, m->y, m->w, m->h);
    std::fclose(f);
    std::rename(partial.c_str(), nodesFile.c_str());
    nodesWritten = true;
    if (answerWhenWritten) {
        answerWhenWritten = false;
        answer();
    }
}

void Producer::linkWhatTargetsUs() {
    for (const auto& [inPort, in] : ports) {
        if (in.output) continue;
        auto target = consumerTarget.find(in.node);
        if (target == consumerTarget.end()) continue;
        for (const auto& [outPort, out] : ports) {
            if (!out.output || out.node != target->second) continue;
            const auto pair = std::make_pair(outPort, inPort);
            bool done = false;
            for (const auto& l : linked) done = done || l == pair;
            if (done) continue;
            linked.push_back(pair);
            const std::string o = std::to_string(outPort), i = std::to_string(inPort);
            const std::string on = std::to_string(out.node), inode = std::to_string(in.node);
            pw_properties* props = pw_properties_new(PW_KEY_LINK_OUTPUT_NODE, on.c_str(), PW_KEY_LINK_OUTPUT_PORT, o.c_str(),
                                                     PW_KEY_LINK_INPUT_NODE, inode.c_str(), PW_KEY_LINK_INPUT_PORT, i.c_str(),
                                                     PW_KEY_OBJECT_LINGER, "false", nullptr);
            links.push_back(static_cast<pw_proxy*>(
                pw_core_create_object(core, "link-factory", PW_TYPE_INTERFACE_Link, PW_VERSION_LINK, &props->dict, 0)));
            pw_properties_free(props);
            // A new consumer starts with the whole picture, as a new screen cast does.
            for (auto& m : monitors)
                if (m->node == out.node) m->pictureDue = m->cursorDue = true;
        }
    }
}

uint32_t number(const spa_dict* props, const char* key) {
    const char* v = props ? spa_dict_lookup(props, key) : nullptr;
    return v ? uint32_t(std::strtoul(v, nullptr, 10)) : SPA_ID_INVALID;
}

// A node's own properties, which the registry's announcement leaves out.
struct BoundNode {
    Producer* producer;
    uint32_t id;
    pw_proxy* proxy;
    spa_hook listener{};
};
std::map<uint32_t, std::unique_ptr<BoundNode>> gBoundNodes;

void onNodeInfo(void* data, const pw_node_info* info) {
    auto* n = static_cast<BoundNode*>(data);
    Producer* p = n->producer;
    // Newer clients name their target by "target.object", older ones by "node.target".
    uint32_t target = number(info->props, PW_KEY_TARGET_OBJECT);
    if (target == SPA_ID_INVALID) target = number(info->props, PW_KEY_NODE_TARGET);
    bool ours = false;
    for (const auto& m : p->monitors) ours = ours || (m->node != SPA_ID_INVALID && m->node == target);
    if (!ours) return;
    p->consumerTarget[n->id] = target;
    const char* alone = spa_dict_lookup(info->props, PW_KEY_NODE_DONT_RECONNECT);
    p->consumerStaysAlone[n->id] = alone && (std::strcmp(alone, "true") == 0 || std::strcmp(alone, "1") == 0);
    p->linkWhatTargetsUs();
}

const pw_node_events kNodeEvents = [] {
    pw_node_events e{};
    e.version = PW_VERSION_NODE_EVENTS;
    e.info = onNodeInfo;
    return e;
}();

void onGlobal(void* data, uint32_t id, uint32_t, const char* type, uint32_t, const spa_dict* props) {
    auto* p = static_cast<Producer*>(data);
    if (std::strcmp(type, PW_TYPE_INTERFACE_Port) == 0) {
        const char* direction = props ? spa_dict_lookup(props, PW_KEY_PORT_DIRECTION) : nullptr;
        if (!direction) return;
        p->ports[id] = {number(props, PW_KEY_NODE_ID), std::strcmp(direction, "out") == 0};
        p->linkWhatTargetsUs();
    } else if (std::strcmp(type, PW_TYPE_INTERFACE_Node) == 0) {
        for (const auto& m : p->monitors)
            if (m->node == id) return;
        auto n = std::make_unique<BoundNode>();
        n->producer = p;
        n->id = id;
        n->proxy = static_cast<pw_proxy*>(pw_registry_bind(p->registry, id, PW_TYPE_INTERFACE_Node, PW_VERSION_NODE, 0));
        pw_node_add_listener(reinterpret_cast<pw_node*>(n->proxy), &n->listener, &kNodeEvents, n.get());
        gBoundNodes[id] = std::move(n);
    }
}

void onGlobalRemove(void* data, uint32_t id) {
    auto* p = static_cast<Producer*>(data);
    p->ports.erase(id);
    p->consumerTarget.erase(id);
    p->consumerStaysAlone.erase(id);
    auto bound = gBoundNodes.find(id);
    if (bound != gBoundNodes.end()) {
        pw_proxy_destroy(bound->second->proxy);
        gBoundNodes.erase(bound);
    }
}

const pw_registry_events kRegistryEvents = [] {
    pw_registry_events e{};
    e.version = PW_VERSION_REGISTRY_EVENTS;
    e.global = onGlobal;
    e.global_remove = onGlobalRemove;
    return e;
}();

void Producer::command(const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    int index = -1;
    in >> verb >> index;
    if (verb == "quit") {
        pw_main_loop_quit(loop);
        return;
    }
    if (index < 0 || index >= int(monitors.size())) {
        std::fprintf(stderr, "stream_producer: no monitor in '%s'\n", line.c_str());
        std::exit(2);
    }
    Monitor& m = *monitors[size_t(index)];
    if (verb == "pattern") {
        m.pattern = true;
        m.pictureDue = true;
    } else if (verb == "fill") {
        std::string hex;
        in >> hex;
        m.pattern = false;
        m.fillColour = uint32_t(std::strtoul(hex.c_str(), nullptr, 16));
        m.pictureDue = true;
    } else if (verb == "cursor") {
        // The pointer is over monitor M now, and no longer over the others.
        for (auto& other : monitors) {
            if (other->hasCursor && other.get() != &m) {
                other->hasCursor = false;
                other->cursorDue = true;
            }
        }
        in >> m.cursorX >> m.cursorY;
        m.hasCursor = true;
        m.cursorDue = true;
    } else if (verb == "end") {
        m.end();
    } else if (verb == "renew") {
        // A new stream for the monitor, as the desktop makes for a new share; the nodes
        // file tells its node once it can be linked.
        m.end();
        nodesWritten = false;
        answerWhenWritten = true;
        if (!m.start()) std::exit(1);
        return;
    } else {
        std::fprintf(stderr, "stream_producer: unknown command '%s'\n", line.c_str());
        std::exit(2);
    }
    answer();
}

void onInput(void* data, int fd, uint32_t mask) {
    auto* p = static_cast<Producer*>(data);
    char chunk[512];
    const ssize_t n = (mask & SPA_IO_IN) ? read(fd, chunk, sizeof(chunk)) : 0;
    if (n <= 0) {
        pw_main_loop_quit(p->loop);
        return;
    }
    p->pendingInput.append(chunk, size_t(n));
    size_t end;
    while ((end = p->pendingInput.find('\n')) != std::string::npos) {
        const std::string line = p->pendingInput.substr(0, end);
        p->pendingInput.erase(0, end + 1);
        if (!line.empty()) p->command(line);
    }
}

spa_video_format formatNamed(const char* name) {
    const struct {
        const char* name;
        spa_video_format format;
    } kFormats[] = {{"BGRx", SPA_VIDEO_FORMAT_BGRx}, {"BGRA", SPA_VIDEO_FORMAT_BGRA}, {"RGBx", SPA_VIDEO_FORMAT_RGBx},
                    {"RGBA", SPA_VIDEO_FORMAT_RGBA}, {"xRGB", SPA_VIDEO_FORMAT_xRGB}, {"xBGR", SPA_VIDEO_FORMAT_xBGR}};
    for (const auto& f : kFormats)
        if (std::strcmp(f.name, name) == 0) return f.format;
    return SPA_VIDEO_FORMAT_UNKNOWN;
}

}  // namespace

int main(int argc, char** argv) {
    pw_init(&argc, &argv);
    Producer p;
    if (argc > 1 && std::strcmp(argv[1], "--cursor-only") == 0) {
        p.cursorOnly = true;
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: stream_producer [--cursor-only] FORMAT NODES_FILE X,Y,W,H[,SCALE]...\n");
        return 2;
    }
    p.format = formatNamed(argv[1]);
    if (p.format == SPA_VIDEO_FORMAT_UNKNOWN) {
        std::fprintf(stderr, "stream_producer: unknown format %s\n", argv[1]);
        return 2;
    }
    p.nodesFile = argv[2];
    p.loop = pw_main_loop_new(nullptr);
    pw_loop* loop = pw_main_loop_get_loop(p.loop);
    pw_context* context = pw_context_new(loop, nullptr, 0);
    p.core = pw_context_connect(context, nullptr, 0);
    if (!p.core) {
        std::fprintf(stderr, "stream_producer: no PipeWire daemon to connect to\n");
        return 1;
    }
    p.registry = pw_core_get_registry(p.core, PW_VERSION_REGISTRY, 0);
    pw_registry_add_listener(p.registry, &p.registryListener, &kRegistryEvents, &p);

    for (int i = 3; i < argc; ++i) {
        auto m = std::make_unique<Monitor>();
        m->producer = &p;
        m->index = i - 3;
        const int fields = std::sscanf(argv[i], "%d,%d,%d,%d,%d", &m->x, &m->y, &m->w, &m->h, &m->scale);
        if (fields < 4 || m->w <= 0 || m->h <= 0 || m->scale < 1) {
            std::fprintf(stderr, "stream_producer: '%s' is no X,Y,W,H[,SCALE]\n", argv[i]);
            return 2;
        }
        if (!m->start()) return 1;
        p.monitors.push_back(std::move(m));
    }

    p.input = pw_loop_add_io(loop, STDIN_FILENO, SPA_IO_IN | SPA_IO_HUP, false, onInput, &p);
    pw_main_loop_run(p.loop);

    for (auto& m : p.monitors)
        if (m->stream) pw_stream_destroy(m->stream);
    for (pw_proxy* link : p.links) pw_proxy_destroy(link);
    for (auto& [id, n] : gBoundNodes) pw_proxy_destroy(n->proxy);
    gBoundNodes.clear();
    pw_proxy_destroy(reinterpret_cast<pw_proxy*>(p.registry));
    pw_core_disconnect(p.core);
    pw_context_destroy(context);
    pw_main_loop_destroy(p.loop);
    pw_deinit();
    return 0;
}
