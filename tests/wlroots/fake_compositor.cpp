/*
 * Runs a Wayland server in its own thread and answers screencopy requests from a picture computed
 * by formula. capture() makes a frame and offers buffer formats; copy() then fills it, fails it,
 * leaves it unanswered or parks it; change() alters the picture and fills parked frames. The
 * picture and the lists of managers and frames are changed in that thread without a lock, and the
 * test gets in through run(), which queues work and wakes the loop. The mutex guards the queue,
 * the counters and the running flag.
 */
#include "fake_compositor.h"

#include <sys/eventfd.h>
#include <unistd.h>
#include <wayland-server-protocol.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "wlr-screencopy-unstable-v1-server-protocol.h"

namespace lentix_test {

// Red and green are the low bytes of x and y, blue that of 3x + 5y. At (10, 20) they are 10, 20
// and 130, giving 0x0A1482. The cast before the mask takes negative coordinates too: -1 gives 255.
uint32_t knownPixel(int32_t x, int32_t y) {
    const auto u = [](int32_t v) { return static_cast<uint32_t>(v) & 255; };
    return u(x) << 16 | u(y) << 8 | u(x * 3 + y * 5);
}

struct FakeCompositor::Manager {
    FakeCompositor* owner;
    // An output not yet in the map reads as false through operator[], so it counts as changed.
    std::map<const FakeOutput*, bool> clean;  // no change since the last copy with damage
};

struct FakeCompositor::Frame {
    FakeCompositor* owner;
    wl_resource* resource;
    Manager* manager;
    const FakeOutput* output;
    forms::Rect region;  // in the output's logical pixels
    wl_resource* buffer = nullptr;  // while it waits for damage
};

namespace {

struct OutputGlobal {
    FakeCompositor* owner;
    const FakeOutput* output;
};

void bindOutput(wl_client* client, void* data, uint32_t version, uint32_t id) {
    const auto& o = *static_cast<OutputGlobal*>(data);
    wl_resource* r = wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
    // capture() and the shell's getLayer() read the FakeOutput back from this user data. The null
    // request table is enough, since wl_output has no requests before version 3 and the global
    // offers 2.
    wl_resource_set_implementation(r, nullptr, const_cast<FakeOutput*>(o.output), nullptr);
    const forms::Rect& l = o.output->logical;
    wl_output_send_geometry(r, l.x, l.y, 0, 0, WL_OUTPUT_SUBPIXEL_UNKNOWN, "test", "test", WL_OUTPUT_TRANSFORM_NORMAL);
    // The mode is in buffer pixels: an 800x600 output at scale 2 announces 1600x1200, which a
    // client divides by the scale.
    wl_output_send_mode(r, WL_OUTPUT_MODE_CURRENT, l.w * o.output->scale, l.h * o.output->scale, 60000);
    if (version >= 2) {
        wl_output_send_scale(r, o.output->scale);
        wl_output_send_done(r);
    }
}

void destroyResource(wl_client*, wl_resource* r) { wl_resource_destroy(r); }

const struct zwlr_screencopy_frame_v1_interface kFrameImpl = {
    [](wl_client*, wl_resource* r, wl_resource* buffer) {
        auto* f = static_cast<FakeCompositor::Frame*>(wl_resource_get_user_data(r));
        f->owner->copy(*f, buffer, false);
    },
    destroyResource,
    [](wl_client*, wl_resource* r, wl_resource* buffer) {
        auto* f = static_cast<FakeCompositor::Frame*>(wl_resource_get_user_data(r));
        f->owner->copy(*f, buffer, true);
    },
};

const struct zwlr_screencopy_manager_v1_interface kManagerImpl = {
    [](wl_client* client, wl_resource* manager, uint32_t id, int32_t, wl_resource* output) {
        auto* owner = static_cast<FakeCompositor::Manager*>(wl_resource_get_user_data(manager))->owner;
        const auto* o = static_cast<const FakeOutput*>(wl_resource_get_user_data(output));
        owner->capture(client, manager, id, output, 0, 0, o->logical.w, o->logical.h);
    },
    [](wl_client* client, wl_resource* manager, uint32_t id, int32_t, wl_resource* output, int32_t x, int32_t y,
       int32_t w, int32_t h) {
        static_cast<FakeCompositor::Manager*>(wl_resource_get_user_data(manager))
            ->owner->capture(client, manager, id, output, x, y, w, h);
    },
    destroyResource,
};

void bindScreencopy(wl_client* client, void* data, uint32_t version, uint32_t id) {
    wl_resource* r = wl_resource_create(client, &zwlr_screencopy_manager_v1_interface, static_cast<int>(version), id);
    static_cast<FakeCompositor*>(data)->addManager(r);
}

// The buffer word of a colour in the format: xRGB as it is, xBGR with red and blue swapped;
// the fourth byte set, which the program must not take for anything.
uint32_t encode(uint32_t rgb, uint32_t format) {
    // For 0x0A1482, xRGB gives 0x5A0A1482 and xBGR gives 0x5A82140A.
    const uint32_t r = rgb >> 16 & 255, g = rgb >> 8 & 255, b = rgb & 255;
    const bool bgr = format == WL_SHM_FORMAT_XBGR8888 || format == WL_SHM_FORMAT_ABGR8888;
    return 0x5A000000u | (bgr ? (b << 16 | g << 8 | r) : (r << 16 | g << 8 | b));
}

}  // namespace

FakeCompositor::FakeCompositor(FakeCompositorSetup setup) : setup_(std::move(setup)), display_(wl_display_create()) {
    // This offers ARGB8888 and XRGB8888; clients can make buffers in the other formats only once
    // those are added.
    if (wl_display_init_shm(display_) != 0) throw std::runtime_error("no wl_shm");
    wl_display_add_shm_format(display_, WL_SHM_FORMAT_XBGR8888);
    wl_display_add_shm_format(display_, WL_SHM_FORMAT_ABGR8888);
    wl_display_add_shm_format(display_, WL_SHM_FORMAT_RGB565);
    // OutputGlobal keeps a pointer into setup_.outputs, so that vector must not change size from
    // here on.
    for (const FakeOutput& o : setup_.outputs)
        globals_.push_back(wl_global_create(display_, &wl_output_interface, 2, new OutputGlobal{this, &o}, bindOutput));
    if (setup_.shell) shell_ = std::make_unique<FakeShell>(display_, setup_.configureLayers);
    if (setup_.screencopyVersion)
        globals_.push_back(wl_global_create(display_, &zwlr_screencopy_manager_v1_interface,
                                            static_cast<int>(setup_.screencopyVersion), this, bindScreencopy));
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    wakeSource_ = wl_event_loop_add_fd(
        wl_display_get_event_loop(display_), wake_, WL_EVENT_READABLE,
        [](int fd, uint32_t, void* data) {
            auto& self = *static_cast<FakeCompositor*>(data);
            uint64_t n;
            // One read resets the eventfd's counter, so several wake-ups may merge; the swap below
            // takes all the work queued by then.
            if (read(fd, &n, sizeof n) < 0) return 0;
            std::vector<std::function<void()>> work;
            {
                std::lock_guard lock(self.mutex_);
                work.swap(self.work_);
            }
            // Run without the lock, as the work may call captures() or copies(), which take the
            // same non-recursive mutex.
            for (auto& w : work) w();
            // Flushed before done_ rises, so that the events sent by the work are on their way
            // when run() returns.
            wl_display_flush_clients(self.display_);
            {
                std::lock_guard lock(self.mutex_);
                self.done_ += work.size();
            }
            self.ran_.notify_all();
            return 0;
        },
        this);
    // Each wl_buffer a client makes is counted.
    clientCreated_.listener.notify = [](wl_listener* listener, void* client) {
        Listener* created = wl_container_of(listener, created, listener);
        FakeCompositor* self = created->owner;
        auto counter = std::make_unique<Listener>();
        counter->owner = self;
        counter->listener.notify = [](wl_listener* l, void* resource) {
            Listener* c = wl_container_of(l, c, listener);
            if (std::strcmp(wl_resource_get_class(static_cast<wl_resource*>(resource)), "wl_buffer") != 0) return;
            std::lock_guard lock(c->owner->mutex_);
            ++c->owner->buffersMade_;
        };
        wl_client_add_resource_created_listener(static_cast<wl_client*>(client), &counter->listener);
        // Held by pointer, because libwayland links the listener into its list by address and the
        // vector may move its elements.
        self->resourceCreated_.push_back(std::move(counter));
    };
    wl_display_add_client_created_listener(display_, &clientCreated_.listener);
    const char* name = wl_display_add_socket_auto(display_);
    if (!name) throw std::runtime_error("no socket for the compositor");
    setenv("WAYLAND_DISPLAY", name, 1);
    thread_ = std::thread([this] { wl_display_run(display_); });
}

FakeCompositor::~FakeCompositor() { stop(); }

void FakeCompositor::stop() {
    {
        std::lock_guard lock(mutex_);
        // A second call, such as the destructor's after a test's own, ends here.
        if (!running_) return;
        running_ = false;
    }
    // Safe from another thread: it only stops the loop.
    wl_display_terminate(display_);
    // What follows must wait for the loop to end, as its callbacks use the same objects without a
    // lock.
    thread_.join();
    // The output globals' data is ours to free; the screencopy global's is this object.
    for (wl_global* g : globals_)
        if (wl_global_get_interface(g) == &wl_output_interface) delete static_cast<OutputGlobal*>(wl_global_get_user_data(g));
    wl_event_source_remove(wakeSource_);
    // Destroying the clients runs the resources' destroy handlers, which still use managers_,
    // waiting_ and the shell's layers, so shell_ is freed later.
    wl_display_destroy_clients(display_);
    wl_display_destroy(display_);
    shell_.reset();
    close(wake_);
}

// Must not be called from the compositor's own thread, nor may change(), which uses it: the loop
// would wait for itself.
void FakeCompositor::run(const std::function<void()>& work) {
    std::unique_lock lock(mutex_);
    work_.push_back(work);
    // The value that done_ reaches with this piece: with four done and none pending, 5. The wait
    // below releases the mutex, which the loop needs to take the work.
    const size_t mine = done_ + work_.size();
    const uint64_t one = 1;
    if (write(wake_, &one, sizeof one) < 0) return;
    ran_.wait(lock, [&] { return done_ >= mine; });
}

int FakeCompositor::buffersMade() {
    std::lock_guard lock(mutex_);
    return buffersMade_;
}

int FakeCompositor::captures() {
    std::lock_guard lock(mutex_);
    return captures_;
}

int FakeCompositor::copies() {
    std::lock_guard lock(mutex_);
    return copies_;
}

void FakeCompositor::capture(wl_client* client, wl_resource* manager, uint32_t id, wl_resource* output, int32_t x,
                             int32_t y, int32_t w, int32_t h) {
    {
        std::lock_guard lock(mutex_);
        ++captures_;
    }
    const auto* o = static_cast<const FakeOutput*>(wl_resource_get_user_data(output));
    wl_resource* r = wl_resource_create(client, &zwlr_screencopy_frame_v1_interface, wl_resource_get_version(manager), id);
    // The frame belongs to its protocol resource, whose destroy handler takes it off the waiting
    // list and deletes it.
    auto* f = new Frame{this, r, static_cast<Manager*>(wl_resource_get_user_data(manager)), o, {x, y, w, h}};
    wl_resource_set_implementation(r, &kFrameImpl, f, [](wl_resource* res) {
        auto* frame = static_cast<Frame*>(wl_resource_get_user_data(res));
        frame->owner->forget(*frame);
        delete frame;
    });
    const int32_t s = o->scale;
    // A format the program cannot read is offered first, where it may offer several.
    if (wl_resource_get_version(r) >= 3) zwlr_screencopy_frame_v1_send_buffer(r, WL_SHM_FORMAT_RGB565, w * s, h * s, w * s * 2);
    // Sizes are in buffer pixels: a 100x50 region at scale 2 asks for 200x100 with a stride of 800
    // bytes.
    zwlr_screencopy_frame_v1_send_buffer(r, setup_.format, static_cast<uint32_t>(w * s), static_cast<uint32_t>(h * s),
                                         static_cast<uint32_t>(w * s * 4));
    // From version 3 a client waits for this event before it chooses among the offers; earlier
    // versions do not have it.
    if (wl_resource_get_version(r) >= 3) zwlr_screencopy_frame_v1_send_buffer_done(r);
}

void FakeCompositor::addManager(wl_resource* r) {
    auto* m = new Manager{this, {}};
    managers_.push_back(m);
    wl_resource_set_implementation(r, &kManagerImpl, m, [](wl_resource* res) {
        auto* gone = static_cast<Manager*>(wl_resource_get_user_data(res));
        auto& all = gone->owner->managers_;
        all.erase(std::remove(all.begin(), all.end(), gone), all.end());
        delete gone;
    });
}

void FakeCompositor::forget(Frame& f) { waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), &f), waiting_.end()); }

uint32_t FakeCompositor::pixel(int32_t x, int32_t y) const {
    uint32_t p = knownPixel(x, y);
    for (const auto& [area, bits] : changes_)
        if (area.contains({x, y})) p ^= bits;
    return p;
}

void FakeCompositor::change(const forms::Rect& area) {
    run([this, area] {
        // The bits depend on how many changes came before, so repeating a change does not undo it:
        // the first two are 0x5A3C96 and 0x5B3E99, which together flip 0x01020F.
        changes_.emplace_back(area, 0x5A3C96u + static_cast<uint32_t>(changes_.size()) * 0x010203u);
        // Every manager's damage on the outputs redrawn, as wlroots gathers it per client.
        for (const FakeOutput& o : setup_.outputs)
            if (!o.logical.intersected(area).empty())
                for (Manager* m : managers_) m->clean[&o] = false;
        // A copy of the list, because fill() takes frames out of waiting_ through forget() during
        // the loop.
        const std::vector<Frame*> waiting = waiting_;
        for (Frame* f : waiting)
            if (!f->manager->clean[f->output]) fill(*f, f->buffer);
    });
}

void FakeCompositor::copy(Frame& f, wl_resource* buffer, bool withDamage) {
    {
        std::lock_guard lock(mutex_);
        ++copies_;
    }
    if (setup_.answer == CopyAnswer::Never) return;
    if (setup_.answer == CopyAnswer::Failed) {
        zwlr_screencopy_frame_v1_send_failed(f.resource);
        return;
    }
    if (withDamage) {
        // Set even when the fill follows at once, as fill() uses it to tell a copy with damage
        // from a plain one.
        f.buffer = buffer;
        // A manager's outputs count as changed until its first copy with damage there.
        if (f.manager->clean[f.output]) {
            waiting_.push_back(&f);
            return;
        }
    }
    fill(f, buffer);
}

void FakeCompositor::fill(Frame& f, wl_resource* buffer) {
    wl_shm_buffer* shm = wl_shm_buffer_get(buffer);
    const int32_t s = f.output->scale;
    // wl_shm_buffer_get() gives null for a buffer that is not from wl_shm. The protocol error ends
    // the client's connection, unlike a failed event.
    if (!shm || wl_shm_buffer_get_width(shm) != f.region.w * s || wl_shm_buffer_get_height(shm) != f.region.h * s) {
        wl_resource_post_error(f.resource, ZWLR_SCREENCOPY_FRAME_V1_ERROR_INVALID_BUFFER, "wrong buffer");
        return;
    }
    wl_shm_buffer_begin_access(shm);
    auto* data = static_cast<uint8_t*>(wl_shm_buffer_get_data(shm));
    const int32_t stride = wl_shm_buffer_get_stride(shm), height = f.region.h * s;
    for (int32_t by = 0; by < height; ++by) {
        // With yInvert the top row is stored last: of four rows, by 0 goes to row 3, and the flag
        // sent below tells the client.
        const int32_t row = setup_.yInvert ? height - 1 - by : by;
        auto* words = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(row) * static_cast<size_t>(stride));
        for (int32_t bx = 0; bx < f.region.w * s; ++bx) {
            // The division repeats each logical pixel s times both ways. With the output at x 100,
            // the region at 10 and scale 2, bx 4 and 5 both show desktop x 112.
            const int32_t x = f.output->logical.x + f.region.x + bx / s, y = f.output->logical.y + f.region.y + by / s;
            words[bx] = encode(pixel(x, y), setup_.format);
        }
    }
    wl_shm_buffer_end_access(shm);
    zwlr_screencopy_frame_v1_send_flags(f.resource, setup_.yInvert ? ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT : 0);
    if (f.buffer) {
        // Copied with damage: the output's whole area, as wlroots may send it.
        zwlr_screencopy_frame_v1_send_damage(f.resource, 0, 0, static_cast<uint32_t>(f.output->logical.w),
                                             static_cast<uint32_t>(f.output->logical.h));
        // From here the manager's next copy with damage on this output waits for a change().
        f.manager->clean[f.output] = true;
        forget(f);
        f.buffer = nullptr;
    }
    // Sent last, since it tells the client that the copy is complete.
    zwlr_screencopy_frame_v1_send_ready(f.resource, 0, 0, 0);
}

}  // namespace lentix_test
