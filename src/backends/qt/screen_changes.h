// What the X server tells of the screen's changes, so that a still desktop is not read again:
// the damage to the root window and to all that is drawn on it (DAMAGE).
//
// Implements: [x] damaged rectangles of the whole screen
//             [x] "not told" where the extension is missing or the server is XWayland (whose
//                 root shows no Wayland window): the caller reads every time
//             [ ] the pointer's moves: XInput 2's raw motion comes from no device that XTest
//                 drives (remote desktops, xdotool) and its motion on the root stops at any
//                 window that takes its own, so the pointer is still asked at every turn
#pragma once

#include <xcb/xcb.h>

#include <functional>

#include "forms/geometry.h"

namespace desktop {

class ScreenChanges {
public:
    // Asks for the events on `c`, a connection whose events nobody else reads.
    ScreenChanges(xcb_connection_t* c, xcb_window_t root);
    ~ScreenChanges();
    ScreenChanges(const ScreenChanges&) = delete;
    ScreenChanges& operator=(const ScreenChanges&) = delete;

    // Whether the server tells the screen's changes.
    bool told() const { return damage_ != 0; }

    // Handles the events that came since the last call, without waiting: `damaged` gets each
    // rectangle of the screen drawn on since.
    void take(const std::function<void(const forms::Rect&)>& damaged);

    // Called just before the screen is read: the damage reported so far is forgotten, so that
    // a change after this read is told again.
    void forgetDamage();

private:
    xcb_connection_t* c_;
    uint8_t damageEvent_ = 0;
    uint32_t damage_ = 0;
};

}  // namespace desktop
