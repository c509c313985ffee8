// What the X server tells of the pointer and the screen, so that a still desktop is not read
// again: the raw motion of every pointing device (XInput 2.1 or later) and the damage to the
// root window and all that is drawn on it (DAMAGE).
//
// Implements: [x] pointer moves from any device, also while another client grabs it
//             [x] damaged rectangles of the whole screen
//             [x] "not told" where an extension is missing or the server is XWayland
//                 (whose root shows no Wayland window): the caller reads every time
//             [ ] a warp by another client, which moves no device: XI2 motion on the root
//                 tells it unless the window under the pointer takes its motion itself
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

    // Whether the server tells both the pointer's moves and the screen's changes.
    bool told() const { return told_; }

    // Handles the events that came since the last call, without waiting: `damaged` gets each
    // rectangle of the screen drawn on since. Returns whether the pointer may have moved.
    bool take(const std::function<void(const forms::Rect&)>& damaged);

    // Called just before the screen is read: the damage reported so far is forgotten, so that
    // a change after this read is told again.
    void forgetDamage();

    // Whether the screen's changes are told now. While the pointer moves every turn reads
    // anyway, and the server's tracking of every drawing would cost it for nothing.
    bool watchingDamage() const { return watching_; }
    void watchDamage(bool on);

private:
    xcb_connection_t* c_;
    bool told_ = false;
    uint8_t inputOpcode_ = 0;
    uint8_t damageEvent_ = 0;
    xcb_window_t root_ = XCB_NONE;
    uint32_t damage_ = 0;
    bool watching_ = false;
};

}  // namespace desktop
