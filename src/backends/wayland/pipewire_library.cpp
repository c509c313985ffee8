/*
 * Resolves PipeWire's functions with dlopen and dlsym, so the program can run where the library is
 * not installed. The first loadPipeWire() runs load() and keeps its outcome for good, a failure
 * included; pipeWire() hands out that same table by reference.
 */
#include "backends/wayland/pipewire_library.h"

#include <dlfcn.h>

#include <cassert>

namespace wayland {

namespace {

// The soname the headers the program was built with belong to.
constexpr char kLibrary[] = "libpipewire-0.3.so.0";

const PipeWireLibrary* load() {
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static PipeWireLibrary library;
    bool complete = true;
#define LENTIX_PIPEWIRE_TAKE(name)                                                 \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));      \
    complete = complete && library.name;
    LENTIX_PIPEWIRE_FUNCTIONS(LENTIX_PIPEWIRE_TAKE)
#undef LENTIX_PIPEWIRE_TAKE
    if (!complete) {
        dlclose(handle);
        return nullptr;
    }
    // pw_init runs before the table is handed out, so no caller can reach another PipeWire
    // function ahead of it.
    library.pw_init(nullptr, nullptr);
    return &library;
}

}  // namespace

const PipeWireLibrary* loadPipeWire() {
    static const PipeWireLibrary* const library = load();
    return library;
}

const PipeWireLibrary& pipeWire() {
    const PipeWireLibrary* library = loadPipeWire();
    assert(library && "PipeWire is not loaded: open a stream only once loadPipeWire() gave the library");
    return *library;
}

}  // namespace wayland
