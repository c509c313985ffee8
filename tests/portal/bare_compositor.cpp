// A Wayland compositor that offers shared memory and nothing else: no screencopy, no
// outputs, no shell, as a desktop whose only route to the screen is a portal looks to a
// client. It prints its socket's name (in XDG_RUNTIME_DIR) once clients can connect, and
// ends on SIGTERM or SIGINT.
#include <wayland-server.h>

#include <csignal>
#include <cstdio>

namespace {

int onSignal(int, void* data) {
    wl_display_terminate(static_cast<wl_display*>(data));
    return 0;
}

}  // namespace

int main() {
    wl_display* display = wl_display_create();
    if (!display) return 1;
    const char* socket = wl_display_add_socket_auto(display);
    if (!socket) {
        std::fprintf(stderr, "bare_compositor: no socket in XDG_RUNTIME_DIR\n");
        return 1;
    }
    wl_display_init_shm(display);
    wl_event_loop* loop = wl_display_get_event_loop(display);
    wl_event_source* term = wl_event_loop_add_signal(loop, SIGTERM, onSignal, display);
    wl_event_source* interrupt = wl_event_loop_add_signal(loop, SIGINT, onSignal, display);
    std::printf("%s\n", socket);
    std::fflush(stdout);
    wl_display_run(display);
    wl_event_source_remove(term);
    wl_event_source_remove(interrupt);
    wl_display_destroy(display);
    return 0;
}
