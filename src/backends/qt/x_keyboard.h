// The keyboard on X11: global hotkeys as passive key grabs on the root window, and the whole
// keyboard (with the mouse buttons, whose press ends the hold) as active grabs, their events
// read from Qt's xcb connection before Qt sees them.
//
// Implements: [x] hotkeys with and without NumLock and CapsLock, a grab held by another
//             client refused (BadAccess)  [x] the keyboard grab, refused when another client
//             holds the keyboard, the hotkeys still heard while it is held  [x] its end on
//             a mouse button's press, told left or other, the pointer held until its
//             release, and on a grab the server takes away (FocusOut on the root with mode
//             Ungrab)
//             [x] the key map read again when it changes (MappingNotify)
//             [ ] NumLock on another modifier than Mod2
#pragma once

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <vector>

#include "platform/services.h"

namespace desktop {

class XKeyboard final : public platform::Hotkeys, public platform::KeyboardGrab, public QAbstractNativeEventFilter {
public:
    // Needs Qt's application object, whose connection this is.
    XKeyboard(xcb_connection_t* connection, xcb_window_t root);
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;
    ~XKeyboard() override;

    bool add(int id, const platform::KeyCombination& keys, const std::string& purpose) override;
    void remove(int id) override;
    bool take() override;
    void release() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Hotkey {
        int id;
        uint16_t modifiers;
        std::vector<xcb_keycode_t> codes;
    };
    void readKeyMap();
    std::vector<xcb_keycode_t> codesOf(xcb_keysym_t sym) const;
    xcb_keysym_t symOf(xcb_keycode_t code, int column) const;
    platform::GrabbedKey grabbedKey(xcb_keycode_t code) const;
    void ungrab(const Hotkey& hotkey);
    void lose(platform::GrabEnd how);
    void endByButton(uint8_t button);
    // The hotkey the key's press is, if any.
    const Hotkey* hotkeyOf(const xcb_key_press_event_t& key) const;

    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_keycode_t firstCode_ = 0;
    int symsPerCode_ = 0;
    std::vector<xcb_keysym_t> syms_;
    std::vector<Hotkey> hotkeys_;
    bool held_ = false;
    uint8_t keptButton_ = 0;  // the button whose release the pointer grab waits for
};

}  // namespace desktop
