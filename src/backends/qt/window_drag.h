// The move of a window that follows the pointer while the left button is held, started from
// a press on the window: the window manager's own move where one runs, else one made here.
//
// Implements: [x] the window manager's move (_NET_WM_MOVERESIZE, also where it is not
//             advertised)  [x] a move by hand without a window manager
//             [x] no stray pointer events afterwards  [ ] moves started by touch
#pragma once

#include <xcb/xcb.h>

#include <functional>
#include <optional>

#include "forms/geometry.h"

namespace desktop {

class FormWindow;

class WindowDrag {
public:
    WindowDrag(xcb_connection_t* connection, xcb_window_t root);

    // Returns when the left button is released; the form then holds the window's new place,
    // and the window the scale of the monitor it ended on.
    // The press that started it delivers nothing more to the program.
    void run(FormWindow& window);

private:
    struct PointerState {
        forms::Point at;
        bool leftDown = false;
    };
    std::optional<PointerState> pointer() const;
    bool windowManagerRunning() const;
    void moveByWindowManager(const FormWindow& window, forms::Point grab);
    void moveByHand(FormWindow& window, forms::Point grab);
    // Runs a local event loop, polling the pointer, until the left button is up; `step`
    // hears every position on the way.
    void followPointer(const std::function<void(forms::Point)>& step) const;
    void sendMoveResize(xcb_window_t window, forms::Point at, uint32_t direction) const;
    forms::Point placeOf(const FormWindow& window) const;

    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_atom_t moveResize_ = XCB_NONE;
    xcb_atom_t supportingWmCheck_ = XCB_NONE;
};

}  // namespace desktop
