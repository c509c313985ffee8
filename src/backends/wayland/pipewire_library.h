// PipeWire's functions, taken from its library the first time a portal's screen stream opens:
// on X11 and on the other routes the library is never loaded, and it costs no memory there.
#pragma once

#include <pipewire/pipewire.h>

namespace wayland {

// The functions the streams call, each under its library's own name.
#define LENTIX_PIPEWIRE_FUNCTIONS(F)                                                                        \
    F(pw_init) F(pw_thread_loop_new) F(pw_thread_loop_destroy) F(pw_thread_loop_start) F(pw_thread_loop_stop) \
    F(pw_thread_loop_lock) F(pw_thread_loop_unlock) F(pw_thread_loop_get_loop) F(pw_context_new)            \
    F(pw_context_destroy) F(pw_context_connect_fd) F(pw_core_disconnect) F(pw_proxy_destroy)                \
    F(pw_properties_new) F(pw_stream_new) F(pw_stream_destroy) F(pw_stream_connect) F(pw_stream_add_listener) \
    F(pw_stream_dequeue_buffer) F(pw_stream_queue_buffer) F(pw_stream_update_params)

struct PipeWireLibrary {
#define LENTIX_PIPEWIRE_FIELD(name) decltype(&::name) name = nullptr;
    LENTIX_PIPEWIRE_FUNCTIONS(LENTIX_PIPEWIRE_FIELD)
#undef LENTIX_PIPEWIRE_FIELD
};

// The library, loaded and initialized once, and kept for the rest of the run; nullptr when
// it is not installed or lacks one of the functions.
const PipeWireLibrary* loadPipeWire();

// The library, where loadPipeWire() gave it.
const PipeWireLibrary& pipeWire();

}  // namespace wayland
