// The pointer on Hyprland, from the compositor's request socket ("cursorpos"), which answers
// wherever the pointer is.
//
// Implements: [x] the position in the desktop's coordinates, asked afresh each time
//             [x] a bounded wait and a bounded answer: a busy or missing compositor is no answer
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "backends/wayland/capture.h"

namespace wayland {

// The request socket of the Hyprland instance the environment names, where it exists:
// $XDG_RUNTIME_DIR/hypr/<signature>/.socket.sock, else the older /tmp/hypr/<signature>/.socket.sock.
// Nothing for a signature that is no plain name (it becomes a folder of the path).
std::optional<std::string> hyprlandSocket(const char* signature, const char* runtimeDir);

// "x, y" as the socket answers it; nothing for anything else.
std::optional<forms::Point> parseCursorPos(const std::string& answer);

class HyprlandPointer final : public PointerSource {
public:
    explicit HyprlandPointer(std::string socketPath) : path_(std::move(socketPath)) {}
    // Hyprland serves its socket synchronously: each question is one short connection.
    std::optional<forms::Point> pointer() override;

private:
    std::string path_;
};

}  // namespace wayland
