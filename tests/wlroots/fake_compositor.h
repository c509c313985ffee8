// A Wayland compositor in a thread of the test: outputs placed by wl_output alone (no
// xdg-output, so the program falls back to position and mode), wl_shm, and screencopy that
// fills region copies from a known picture, each way a compositor may answer. Copies with
// damage wait, as wlroots' do, until an output changed since the manager's last such copy
// there (a new manager's outputs count as changed), wherever on the output that was.
#pragma once

#include <wayland-server-core.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fake_shell.h"
#include "forms/geometry.h"

namespace lentix_test {

// 0x00RRGGBB of the known picture at (x, y) of the desktop, before any change().
uint32_t knownPixel(int32_t x, int32_t y);

// How the compositor answers a copy.
enum class CopyAnswer { Ready, Failed, Never };

struct FakeOutput {
    forms::Rect logical;  // on the desktop
    int32_t scale = 1;    // buffer pixels for each logical pixel
};

struct FakeCompositorSetup {
    std::vector<FakeOutput> outputs;  // announced in this order
    uint32_t format = 1;              // the wl_shm format of the copies (XRGB8888)
    bool yInvert = false;
    uint32_t screencopyVersion = 3;  // 0: no screencopy
    CopyAnswer answer = CopyAnswer::Ready;
    bool shell = false;            // a compositor, a seat, the viewporter and layer-shell
    bool configureLayers = true;   // layer surfaces are configured when first committed
};

class FakeCompositor {
public:
    // Listens on a socket of its own in $XDG_RUNTIME_DIR and sets WAYLAND_DISPLAY to it.
    explicit FakeCompositor(FakeCompositorSetup setup);
    ~FakeCompositor();
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    // Ends the compositor: its clients' connections close.
    void stop();
    // How many frames and copies it was asked for, and how many wl_buffers its clients made.
    int captures();
    int copies();
    int buffersMade();
    // Changes the picture in `area` of the desktop (each change anew) and redraws the outputs
    // it meets, which completes the copies waiting for damage there.
    void change(const forms::Rect& area);
    // The picture now at (x, y) of the desktop.
    uint32_t pixel(int32_t x, int32_t y) const;
    // Runs `work` in the compositor's thread, and waits until it ran.
    void run(const std::function<void()>& work);
    wl_display* display() { return display_; }
    // The shell, with setup.shell; touch it only in run().
    FakeShell& shell() { return *shell_; }

    // The compositor's side of the protocol, in its own thread.
    struct Frame;
    struct Manager;
    void capture(wl_client* client, wl_resource* manager, uint32_t id, wl_resource* output, int32_t x, int32_t y,
                 int32_t w, int32_t h);
    void copy(Frame& frame, wl_resource* buffer, bool withDamage);
    void forget(Frame& frame);
    void addManager(wl_resource* manager);
    const FakeCompositorSetup& setup() const { return setup_; }

private:
    void fill(Frame& frame, wl_resource* buffer);

    FakeCompositorSetup setup_;
    wl_display* display_;
    std::vector<wl_global*> globals_;
    std::unique_ptr<FakeShell> shell_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable ran_;
    std::vector<std::function<void()>> work_;
    int wake_ = -1;  // an eventfd that the compositor's loop watches for work
    wl_event_source* wakeSource_ = nullptr;
    size_t done_ = 0;  // pieces of work run
    int captures_ = 0;
    int copies_ = 0;
    // Changed areas with what each did to the picture; written in the compositor's thread
    // while run() holds the test's.
    std::vector<std::pair<forms::Rect, uint32_t>> changes_;
    std::vector<Frame*> waiting_;  // copies with damage that wait for it
    std::vector<Manager*> managers_;
    int buffersMade_ = 0;
    // A listener that knows the compositor it tells.
    struct Listener {
        wl_listener listener;
        FakeCompositor* owner;
    };
    Listener clientCreated_{{}, this};
    std::vector<std::unique_ptr<Listener>> resourceCreated_;
    bool running_ = true;
};

}  // namespace lentix_test
