// The fake compositor's surfaces and input: wl_compositor, wp_viewporter, wl_seat with a
// pointer and a keyboard that the test drives, and layer-shell surfaces as a test reads them.
// Everything here runs in the compositor's thread (FakeCompositor::run).
#pragma once

#include <wayland-server-core.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/geometry.h"

namespace lentix_test {

struct FakeOutput;

// One layer surface as the client set it up.
struct FakeLayer {
    const FakeOutput* output = nullptr;
    wl_resource* surface = nullptr;  // null once the client destroyed it
    uint32_t layer = 0, anchor = 0, keyboard = 0;
    int32_t zone = 0;
    std::string scope;
    int32_t shownWidth = 0, shownHeight = 0;  // the viewport's destination
    int32_t bufferWidth = 0, bufferHeight = 0;
    bool configured = false, acked = false, mapped = false;
    bool destroyed = false;  // the client destroyed the layer surface
    wl_resource* resource = nullptr;
};

class FakeShell {
public:
    FakeShell(wl_display* display, bool configure);

    std::vector<std::unique_ptr<FakeLayer>>& layers() { return layers_; }
    // The pointer at (x, y) of the layer surface `layer`, entering it first.
    void pointerAt(size_t layer, int32_t x, int32_t y);
    void button(uint32_t code);
    // Focuses the keyboard on the layer surface, with these keys held already.
    void keyboardEnter(size_t layer, const std::vector<uint32_t>& held);
    void key(uint32_t code, bool down);
    // Tells the client the layer surface is gone.
    void close(size_t layer);
    int pointers() const { return pointers_; }  // wl_pointer objects made

    // The protocol's side (in fake_shell.cpp).
    void getLayer(wl_client* client, uint32_t version, uint32_t id, wl_resource* surface, wl_resource* output,
                  uint32_t layer, const char* scope);
    void commit(wl_resource* surface);
    FakeLayer* layerOf(wl_resource* surface);
    bool configure_;
    wl_resource* pointer_ = nullptr;
    wl_resource* keyboard_ = nullptr;
    wl_resource* entered_ = nullptr;
    int pointers_ = 0;
    uint32_t serial_ = 1;
    std::vector<std::unique_ptr<FakeLayer>> layers_;
};

}  // namespace lentix_test
