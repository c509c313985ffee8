// Placing a portal's screen streams on the desktop when the portal does not say where they
// lie: xdg-desktop-portal-kde gives each stream only its size. The desktop's monitor layout
// as the program's X11 windows see it (XWayland's RandR monitors) tells the places instead.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backends/wayland/pipewire_capture.h"
#include "forms/geometry.h"

namespace wayland {

// A stream as the portal told it: its position only where the portal gave one.
struct ToldStream {
    uint32_t node = 0;
    std::optional<forms::Point> position;
    // 0 when the portal did not say.
    int32_t width = 0;
    int32_t height = 0;
};

struct StreamLayout {
    std::vector<StreamPlace> places;
    // The places could not be decided: only the first stream is kept, at the desktop's origin
    // unless the portal placed it, and the user is to be told.
    bool firstOnly = false;
};

// The streams on the desktop. A position off every monitor of `monitors` (the desktop's
// layout) is no position. A stream without a position takes the monitor of its size that no
// other stream took, in the layout's reading order (left to right, then top to bottom) where
// several have that size. Where a stream matches no monitor left, two streams could land on
// one rectangle: the first stream alone is kept then. A lone stream is never in doubt.
StreamLayout layOutStreams(std::vector<ToldStream> streams, std::vector<forms::Rect> monitors);

}  // namespace wayland
