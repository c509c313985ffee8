// Shows the known picture (known_picture.h) on every output of a wlroots compositor, each
// output showing its own part of the desktop, on the background layer so that every window
// lies above it. Says "shown" on the standard output once the compositor has drawn it on
// every output, then "pointer X Y" with the desktop's coordinates each time the pointer moves
// over it, and stays until killed or until the compositor ends. Over it the cursor is a clear
// pixel: a headless compositor draws its cursor into the picture that a capture copies, where
// the hardware cursor of a real desktop is not. (No cursor at all, a null surface, ends sway
// 1.7 with a segmentation fault on its pixman renderer.)
//
// usage: lentix_test_picture [--changing]
//   --changing   the picture moves by a pixel at each frame the compositor draws, for the
//                measurements of a changing screen
#include "known_picture.h"

#include "layer-shell-client.h"
#include "xdg-output-unstable-v1-client.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Buffer {
    wl_buffer* buffer = nullptr;
    uint32_t* pixels = nullptr;
    bool busy = false;
};

struct Output {
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    int x = 0, y = 0;
    int scale = 1;
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layer = nullptr;
    int width = 0, height = 0;
    Buffer buffers[2];
    int shift = 0;
    bool drawn = false;
};

struct State {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    zwlr_layer_shell_v1* layerShell = nullptr;
    zxdg_output_manager_v1* outputManager = nullptr;
    wl_seat* seat = nullptr;
    wl_pointer* pointer = nullptr;
    const Output* under = nullptr;
    wl_surface* cursor = nullptr;
    std::vector<std::unique_ptr<Output>> outputs;
    bool changing = false;
    bool saidShown = false;
};

State state;

void bufferRelease(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }
const wl_buffer_listener bufferListener = {bufferRelease};

// A buffer of width x height pixels, all clear, in shared memory.
wl_buffer* shmBuffer(int width, int height, uint32_t format, uint32_t** pixels) {
    const size_t size = static_cast<size_t>(width) * height * 4;
    const int fd = memfd_create("lentix-test-picture", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) return nullptr;
    void* map = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) return nullptr;
    wl_shm_pool* pool = wl_shm_create_pool(state.shm, fd, static_cast<int32_t>(size));
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, format);
    wl_shm_pool_destroy(pool);
    close(fd);
    *pixels = static_cast<uint32_t*>(map);
    return buffer;
}

bool makeBuffer(Output& o, Buffer& b) {
    b.buffer = shmBuffer(o.width * o.scale, o.height * o.scale, WL_SHM_FORMAT_XRGB8888, &b.pixels);
    if (!b.buffer) return false;
    wl_buffer_add_listener(b.buffer, &bufferListener, &b);
    return true;
}

void frameDone(void* data, wl_callback* callback, uint32_t);
const wl_callback_listener frameListener = {frameDone};

void draw(Output& o) {
    Buffer* b = !o.buffers[0].busy ? &o.buffers[0] : !o.buffers[1].busy ? &o.buffers[1] : nullptr;
    if (b) {
        const int w = o.width * o.scale, h = o.height * o.scale;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                b->pixels[y * w + x] = lentix_test::knownColour(o.x + x / o.scale + o.shift, o.y + y / o.scale);
        wl_surface_set_buffer_scale(o.surface, o.scale);
        wl_surface_attach(o.surface, b->buffer, 0, 0);
        wl_surface_damage_buffer(o.surface, 0, 0, w, h);
        b->busy = true;
    }
    wl_callback_add_listener(wl_surface_frame(o.surface), &frameListener, &o);
    wl_surface_commit(o.surface);
}

void frameDone(void* data, wl_callback* callback, uint32_t) {
    wl_callback_destroy(callback);
    Output& o = *static_cast<Output*>(data);
    o.drawn = true;
    if (!state.saidShown) {
        bool all = true;
        for (const auto& each : state.outputs) all = all && each->drawn;
        if (all) {
            std::puts("shown");
            std::fflush(stdout);
            state.saidShown = true;
        }
    }
    if (state.changing) {
        o.shift = (o.shift + 1) % 256;
        draw(o);
    }
}

void layerConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width, uint32_t height) {
    Output& o = *static_cast<Output*>(data);
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    if (o.buffers[0].buffer) return;  // the outputs' sizes stay as the harness set them
    o.width = static_cast<int>(width);
    o.height = static_cast<int>(height);
    for (Buffer& b : o.buffers)
        if (!makeBuffer(o, b)) {
            std::fprintf(stderr, "lentix_test_picture: no shared memory for a %dx%d picture\n", o.width, o.height);
            std::exit(1);
        }
    draw(o);
}

void layerClosed(void*, zwlr_layer_surface_v1*) { std::exit(0); }
const zwlr_layer_surface_v1_listener layerListener = {layerConfigure, layerClosed};

// At a scale above 1 each of the picture's pixels is a square of the output's pixels, drawn
// as they are: a compositor that stretched the picture would blend neighbouring colours.
void outputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {}
void outputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void outputDoneEvent(void*, wl_output*) {}
void outputScale(void* data, wl_output*, int32_t factor) { static_cast<Output*>(data)->scale = factor > 1 ? factor : 1; }
// Bound at version 2, which sends none of the later events.
const wl_output_listener outputListener = [] {
    wl_output_listener l{};
    l.geometry = outputGeometry;
    l.mode = outputMode;
    l.done = outputDoneEvent;
    l.scale = outputScale;
    return l;
}();

void logicalPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y) {
    Output& o = *static_cast<Output*>(data);
    o.x = x;
    o.y = y;
}
void logicalSize(void*, zxdg_output_v1*, int32_t, int32_t) {}
void outputDone(void*, zxdg_output_v1*) {}
void outputName(void*, zxdg_output_v1*, const char*) {}
void outputDescription(void*, zxdg_output_v1*, const char*) {}
const zxdg_output_v1_listener xdgOutputListener = {logicalPosition, logicalSize, outputDone, outputName, outputDescription};

void reportPointer(wl_fixed_t sx, wl_fixed_t sy) {
    if (!state.under) return;
    std::printf("pointer %d %d\n", state.under->x + wl_fixed_to_int(sx), state.under->y + wl_fixed_to_int(sy));
    std::fflush(stdout);
}

void pointerEnter(void*, wl_pointer* pointer, uint32_t serial, wl_surface* surface, wl_fixed_t sx, wl_fixed_t sy) {
    wl_pointer_set_cursor(pointer, serial, state.cursor, 0, 0);
    state.under = nullptr;
    for (const auto& o : state.outputs)
        if (o->surface == surface) state.under = o.get();
    reportPointer(sx, sy);
}
void pointerLeave(void*, wl_pointer*, uint32_t, wl_surface*) { state.under = nullptr; }
void pointerMotion(void*, wl_pointer*, uint32_t, wl_fixed_t sx, wl_fixed_t sy) { reportPointer(sx, sy); }
void pointerButton(void*, wl_pointer*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void pointerAxis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
// The seat is bound at version 3, which sends none of the later events.
const wl_pointer_listener pointerListener = [] {
    wl_pointer_listener l{};
    l.enter = pointerEnter;
    l.leave = pointerLeave;
    l.motion = pointerMotion;
    l.button = pointerButton;
    l.axis = pointerAxis;
    return l;
}();

// A pointer comes and goes with the devices on the seat.
void seatCapabilities(void*, wl_seat* seat, uint32_t caps) {
    const bool has = caps & WL_SEAT_CAPABILITY_POINTER;
    if (has && !state.pointer) {
        state.pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(state.pointer, &pointerListener, nullptr);
    } else if (!has && state.pointer) {
        wl_pointer_release(state.pointer);
        state.pointer = nullptr;
        state.under = nullptr;
    }
}
void seatName(void*, wl_seat*, const char*) {}
const wl_seat_listener seatListener = {seatCapabilities, seatName};

void global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        state.compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    else if (std::strcmp(interface, wl_shm_interface.name) == 0)
        state.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0)
        state.layerShell = static_cast<zwlr_layer_shell_v1*>(wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, 1));
    else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0)
        state.outputManager = static_cast<zxdg_output_manager_v1*>(wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, 2));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !state.seat) {
        state.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 3));
        wl_seat_add_listener(state.seat, &seatListener, nullptr);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto o = std::make_unique<Output>();
        o->output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
        wl_output_add_listener(o->output, &outputListener, o.get());
        state.outputs.push_back(std::move(o));
    }
}
void globalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener = {global, globalRemove};

}  // namespace

int main(int argc, char* argv[]) {
    state.changing = argc == 2 && std::strcmp(argv[1], "--changing") == 0;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "lentix_test_picture: no Wayland compositor\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!state.compositor || !state.shm || !state.layerShell || !state.outputManager || state.outputs.empty()) {
        std::fprintf(stderr, "lentix_test_picture: the compositor lacks layer surfaces, xdg-output or outputs\n");
        return 1;
    }
    for (auto& o : state.outputs) {
        o->xdgOutput = zxdg_output_manager_v1_get_xdg_output(state.outputManager, o->output);
        zxdg_output_v1_add_listener(o->xdgOutput, &xdgOutputListener, o.get());
    }
    wl_display_roundtrip(display);
    uint32_t* clear = nullptr;
    wl_buffer* clearBuffer = shmBuffer(1, 1, WL_SHM_FORMAT_ARGB8888, &clear);
    if (!clearBuffer) return 1;
    state.cursor = wl_compositor_create_surface(state.compositor);
    wl_surface_attach(state.cursor, clearBuffer, 0, 0);
    wl_surface_commit(state.cursor);
    for (auto& o : state.outputs) {
        o->surface = wl_compositor_create_surface(state.compositor);
        o->layer = zwlr_layer_shell_v1_get_layer_surface(state.layerShell, o->surface, o->output,
                                                         ZWLR_LAYER_SHELL_V1_LAYER_BACKGROUND, "lentix-test-picture");
        zwlr_layer_surface_v1_add_listener(o->layer, &layerListener, o.get());
        zwlr_layer_surface_v1_set_anchor(o->layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                       ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
        zwlr_layer_surface_v1_set_exclusive_zone(o->layer, -1);
        wl_surface_commit(o->surface);
    }
    while (wl_display_dispatch(display) != -1) {
    }
    return 0;
}
