#include "backends/qt/x_keyboard.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

using platform::GrabbedKey;

// X11: NumLock is Mod2 on the usual layouts; a grab must be made for each state of the
// locks, since the server compares the whole modifier state.
constexpr uint16_t kNumLock = XCB_MOD_MASK_2;
constexpr uint16_t kLocks[] = {0, XCB_MOD_MASK_LOCK, kNumLock, XCB_MOD_MASK_LOCK | kNumLock};
constexpr uint16_t kCompared = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_4;

uint16_t xModifiers(uint32_t modifiers) {
    uint16_t m = 0;
    if (modifiers & platform::modifier::kCtrl) m |= XCB_MOD_MASK_CONTROL;
    if (modifiers & platform::modifier::kAlt) m |= XCB_MOD_MASK_1;
    if (modifiers & platform::modifier::kShift) m |= XCB_MOD_MASK_SHIFT;
    if (modifiers & platform::modifier::kSuper) m |= XCB_MOD_MASK_4;
    return m;
}

// The keysym of a key's name: letters as their lower case, digits, F1 to F12.
xcb_keysym_t keysymOf(const std::string& key) {
    if (key.size() == 1) {
        const char c = key[0];
        return static_cast<xcb_keysym_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return static_cast<xcb_keysym_t>(0xffbe + std::atoi(key.c_str() + 1) - 1);  // XK_F1
}

struct KeyOfSym {
    xcb_keysym_t sym;
    GrabbedKey key;
};
constexpr KeyOfSym kPickKeys[] = {
    {0xff51, GrabbedKey::Left},  {0xff96, GrabbedKey::Left},  {0xff53, GrabbedKey::Right}, {0xff98, GrabbedKey::Right},
    {0xff52, GrabbedKey::Up},    {0xff97, GrabbedKey::Up},    {0xff54, GrabbedKey::Down},  {0xff99, GrabbedKey::Down},
    {'+', GrabbedKey::Plus},     {0xffab, GrabbedKey::Plus},  {'-', GrabbedKey::Minus},    {0xffad, GrabbedKey::Minus},
    {0xff0d, GrabbedKey::Enter}, {0xff8d, GrabbedKey::Enter}, {' ', GrabbedKey::Space},    {'c', GrabbedKey::C},
    {'C', GrabbedKey::C},        {'h', GrabbedKey::H},        {'H', GrabbedKey::H},        {0xff1b, GrabbedKey::Escape},
    {'r', GrabbedKey::R},        {'R', GrabbedKey::R},        {'[', GrabbedKey::BracketLeft}, {']', GrabbedKey::BracketRight},
    {'a', GrabbedKey::A},        {'A', GrabbedKey::A},
};

}  // namespace

XKeyboard::XKeyboard(xcb_connection_t* connection, xcb_window_t root) : c_(connection), root_(root) {
    readKeyMap();
    // X11: the end of a grab the server takes away shows as a FocusOut on the grab window.
    // The root's event mask is this client's own, which Qt set: the focus events join it.
    const Reply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, root_), nullptr));
    const uint32_t mask = (a ? a->your_event_mask : 0) | XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XKeyboard::~XKeyboard() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    release();
}

void XKeyboard::readKeyMap() {
    const xcb_setup_t* setup = xcb_get_setup(c_);
    firstCode_ = setup->min_keycode;
    const Reply<xcb_get_keyboard_mapping_reply_t> r(xcb_get_keyboard_mapping_reply(
        c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1)),
        nullptr));
    syms_.clear();
    symsPerCode_ = 0;
    if (!r) return;
    symsPerCode_ = r->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r.get());
    syms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(r.get()));
}

xcb_keysym_t XKeyboard::symOf(xcb_keycode_t code, int column) const {
    const size_t i = static_cast<size_t>(code - firstCode_) * static_cast<size_t>(symsPerCode_) + static_cast<size_t>(column);
    return code >= firstCode_ && column < symsPerCode_ && i < syms_.size() ? syms_[i] : 0;
}

std::vector<xcb_keycode_t> XKeyboard::codesOf(xcb_keysym_t sym) const {
    std::vector<xcb_keycode_t> codes;
    if (symsPerCode_ == 0) return codes;
    const size_t count = syms_.size() / static_cast<size_t>(symsPerCode_);
    for (size_t i = 0; i < count; ++i)
        if (syms_[i * static_cast<size_t>(symsPerCode_)] == sym) codes.push_back(static_cast<xcb_keycode_t>(firstCode_ + i));
    return codes;
}

GrabbedKey XKeyboard::grabbedKey(xcb_keycode_t code) const {
    // The key's own symbol first, then its shifted one: '+' lies on the '=' key.
    for (int column = 0; column < 2; ++column) {
        const xcb_keysym_t sym = symOf(code, column);
        for (const KeyOfSym& k : kPickKeys)
            if (k.sym == sym) return k.key;
    }
    return GrabbedKey::Other;
}

bool XKeyboard::add(int id, const platform::KeyCombination& keys, const std::string& /*purpose*/) {
    remove(id);
    Hotkey hotkey{id, xModifiers(keys.modifiers), codesOf(keysymOf(keys.key))};
    if (hotkey.codes.empty()) return false;
    // Reported to the root even when one of the program's windows has the focus, so that Qt
    // never takes the combination for an ordinary key.
    std::vector<xcb_void_cookie_t> cookies;
    for (const xcb_keycode_t code : hotkey.codes)
        for (const uint16_t locks : kLocks)
            cookies.push_back(xcb_grab_key_checked(c_, 0, root_, static_cast<uint16_t>(hotkey.modifiers | locks), code,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool refused = false;
    for (const xcb_void_cookie_t cookie : cookies)
        if (xcb_generic_error_t* error = xcb_request_check(c_, cookie)) {
            refused = true;  // BadAccess: another client grabbed the combination
            std::free(error);
        }
    if (refused) {
        ungrab(hotkey);
        return false;
    }
    hotkeys_.push_back(std::move(hotkey));
    return true;
}

void XKeyboard::ungrab(const Hotkey& hotkey) {
    for (const xcb_keycode_t code : hotkey.codes)
        for (const uint16_t locks : kLocks)
            xcb_ungrab_key(c_, code, root_, static_cast<uint16_t>(hotkey.modifiers | locks));
    xcb_flush(c_);
}

void XKeyboard::remove(int id) {
    const auto it = std::find_if(hotkeys_.begin(), hotkeys_.end(), [id](const Hotkey& h) { return h.id == id; });
    if (it == hotkeys_.end()) return;
    ungrab(*it);
    hotkeys_.erase(it);
}

bool XKeyboard::take() {
    if (held_) return true;
    const Reply<xcb_grab_keyboard_reply_t> k(xcb_grab_keyboard_reply(
        c_, xcb_grab_keyboard(c_, 0, root_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr));
    if (!k || k->status != XCB_GRAB_STATUS_SUCCESS) return false;
    // The buttons only end the hold; a pointer another client holds (a drag) leaves them out.
    const Reply<xcb_grab_pointer_reply_t> p(xcb_grab_pointer_reply(
        c_,
        xcb_grab_pointer(c_, 0, root_, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    held_ = true;
    keptButton_ = 0;
    return true;
}

void XKeyboard::release() {
    if (!held_) return;
    held_ = false;
    xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
    if (keptButton_ == 0) xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
    xcb_flush(c_);
}

void XKeyboard::lose(platform::GrabEnd how) {
    release();
    if (platform::KeyboardGrab::onEnded) platform::KeyboardGrab::onEnded(how);
}

void XKeyboard::endByButton(uint8_t button) {
    // The pointer stays held until the button's release, which would reach the window under
    // it as half a click.
    keptButton_ = button;
    lose(button == 1 ? platform::GrabEnd::LeftButton : platform::GrabEnd::OtherButton);
}

const XKeyboard::Hotkey* XKeyboard::hotkeyOf(const xcb_key_press_event_t& key) const {
    for (const Hotkey& h : hotkeys_)
        if ((key.state & kCompared) == h.modifiers && std::find(h.codes.begin(), h.codes.end(), key.detail) != h.codes.end())
            return &h;
    return nullptr;
}

bool XKeyboard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS: {
            const auto* key = static_cast<const xcb_key_press_event_t*>(message);
            if (!held_ && key->event != root_) return false;
            // X11: the active grab takes the keys from the passive ones too; a hotkey pressed
            // while the keyboard is held is still the hotkey.
            if (const Hotkey* h = hotkeyOf(*key)) {
                if (onPressed) onPressed(h->id);
                return true;
            }
            if (held_ && onKey) onKey(grabbedKey(key->detail), (key->state & XCB_MOD_MASK_SHIFT) != 0);
            return held_;
        }
        case XCB_KEY_RELEASE: return held_ || static_cast<const xcb_key_release_event_t*>(message)->event == root_;
        case XCB_BUTTON_PRESS: {
            if (!held_) return false;
            // The wheel turns; a click ends.
            const uint8_t button = static_cast<const xcb_button_press_event_t*>(message)->detail;
            if (button >= 1 && button <= 3) endByButton(button);
            return true;
        }
        case XCB_BUTTON_RELEASE: {
            const uint8_t button = static_cast<const xcb_button_release_event_t*>(message)->detail;
            if (keptButton_ != 0 && button == keptButton_) {
                keptButton_ = 0;
                if (!held_) {
                    xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
                    xcb_flush(c_);
                }
                return true;
            }
            return held_;
        }
        case XCB_FOCUS_OUT: {
            const auto* focus = static_cast<const xcb_focus_out_event_t*>(message);
            if (held_ && focus->event == root_ && focus->mode == XCB_NOTIFY_MODE_UNGRAB) lose(platform::GrabEnd::TakenAway);
            return false;
        }
        case XCB_MAPPING_NOTIFY: readKeyMap(); return false;
        default: return false;
    }
}

}  // namespace desktop
