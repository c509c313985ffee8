// The desktop's pixels and pointer on a Wayland compositor, which hands them out through
// routes of its own (wlroots' screencopy, the ScreenCast portal) instead of a root window.
// Coordinates are the desktop's, as the program's X11 windows (XWayland) see them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "forms/geometry.h"
#include "forms/image.h"

namespace wayland {

// Where the pixels come from.
class Capture {
public:
    virtual ~Capture() = default;
    // Copies the rectangle `from` of the desktop into `into`, resized to its size; black where
    // no monitor lies. False when the route has ended (the user stopped sharing, the
    // compositor went away); `into` is black then.
    virtual bool copy(const forms::Rect& from, forms::Image& into) = 0;
    // The monitors' areas on the desktop, the primary one first; empty while none is known.
    virtual std::vector<forms::Rect> monitors() = 0;
    // The pointer, where the route tells it with the pixels (a portal's cursor metadata).
    virtual std::optional<forms::Point> pointer() = 0;
    // The monitors whose stream tells the pointer but has sent no picture a while after the
    // start (KWin's headless output sends none); empty where every monitor shows.
    virtual std::vector<forms::Rect> withoutPicture() { return {}; }
    // Whether a picture that shows part of the rectangle last copied came since the last
    // call; false on a route that copies the desktop afresh at each call.
    virtual bool takeNewPicture() { return false; }
};

// How a start waits for the user's answer, which has no deadline: told once when a minute
// passed without one (then the desktop may be broken), and ended early on request.
struct Patience {
    std::function<void()> overdue;
    std::function<bool()> abandoned;
};

// Where the pointer is, from a source that tells only that (a compositor's IPC, the overlay
// of pick mode); nothing while it does not know.
class PointerSource {
public:
    virtual ~PointerSource() = default;
    virtual std::optional<forms::Point> pointer() = 0;
};

}  // namespace wayland
