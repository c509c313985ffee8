#include "backends/win32/win32_keyboard.h"

#include <cstdlib>

namespace win32 {

namespace {

using platform::GrabbedKey;

// Pick mode's keys are hotkeys numbered from here, far above the program's own.
constexpr int kPickBase = 0x1000;
// The hook tells the window, so that the program runs outside the hook.
constexpr UINT kButtonPressed = WM_APP + 0x51;
// The hook has kept the release of the press that ended the hold: it may go.
constexpr UINT kPressOver = WM_APP + 0x52;

struct PickKey {
    UINT vk;
    UINT modifiers;
    GrabbedKey key;
};
constexpr PickKey kPickKeys[] = {
    {VK_LEFT, 0, GrabbedKey::Left},          {VK_LEFT, MOD_SHIFT, GrabbedKey::Left},
    {VK_RIGHT, 0, GrabbedKey::Right},        {VK_RIGHT, MOD_SHIFT, GrabbedKey::Right},
    {VK_UP, 0, GrabbedKey::Up},              {VK_UP, MOD_SHIFT, GrabbedKey::Up},
    {VK_DOWN, 0, GrabbedKey::Down},          {VK_DOWN, MOD_SHIFT, GrabbedKey::Down},
    {VK_ADD, 0, GrabbedKey::Plus},           {VK_OEM_PLUS, 0, GrabbedKey::Plus},
    {VK_OEM_PLUS, MOD_SHIFT, GrabbedKey::Plus}, {VK_SUBTRACT, 0, GrabbedKey::Minus},
    {VK_OEM_MINUS, 0, GrabbedKey::Minus},    {VK_RETURN, 0, GrabbedKey::Enter},
    {VK_SPACE, 0, GrabbedKey::Space},        {'C', 0, GrabbedKey::C},
    {'H', 0, GrabbedKey::H},                 {VK_ESCAPE, 0, GrabbedKey::Escape},
    {'R', 0, GrabbedKey::R},                 {VK_OEM_4, 0, GrabbedKey::BracketLeft},
    {VK_OEM_6, 0, GrabbedKey::BracketRight},
    {'A', 0, GrabbedKey::A},
};
constexpr int kPickKeyCount = static_cast<int>(sizeof kPickKeys / sizeof kPickKeys[0]);

// The hook has no room for its owner: one keyboard holds the mouse hook at a time, and it
// runs on the owner's thread.
HWND hookOwner = nullptr;
bool hookEnds = false;  // a press ends the hold
UINT hookKeeps = 0;     // the release the hook keeps from the windows, as it kept its press

UINT releaseOf(WPARAM press) {
    switch (press) {
        case WM_LBUTTONDOWN: return WM_LBUTTONUP;
        case WM_RBUTTONDOWN: return WM_RBUTTONUP;
        case WM_MBUTTONDOWN: return WM_MBUTTONUP;
        default: return 0;
    }
}

UINT winModifiers(uint32_t modifiers) {
    UINT m = 0;
    if (modifiers & platform::modifier::kCtrl) m |= MOD_CONTROL;
    if (modifiers & platform::modifier::kAlt) m |= MOD_ALT;
    if (modifiers & platform::modifier::kShift) m |= MOD_SHIFT;
    if (modifiers & platform::modifier::kSuper) m |= MOD_WIN;
    return m;
}

// Letters and digits are their own virtual keys; F1 to F12 follow VK_F1.
UINT virtualKey(const std::string& key) {
    if (key.size() == 1) return static_cast<UINT>(static_cast<unsigned char>(key[0]));
    return static_cast<UINT>(VK_F1 + std::atoi(key.c_str() + 1) - 1);
}

}  // namespace

Win32Keyboard::Win32Keyboard()
    : window_(HiddenWindow::Reach::Program, [this](UINT message, WPARAM wParam, LPARAM) { return handle(message, wParam); }) {}

Win32Keyboard::~Win32Keyboard() {
    release();
    unhook();
}

int Win32Keyboard::pickKeyId(int index) { return kPickBase + index; }

bool Win32Keyboard::add(int id, const platform::KeyCombination& keys, const std::string& /*purpose*/) {
    remove(id);
    // MOD_NOREPEAT: a held combination acts once.
    return RegisterHotKey(hwnd(), id, winModifiers(keys.modifiers) | MOD_NOREPEAT, virtualKey(keys.key)) != 0;
}

void Win32Keyboard::remove(int id) { UnregisterHotKey(hwnd(), id); }

bool Win32Keyboard::take() {
    if (held_) return true;
    for (int i = 0; i < kPickKeyCount; ++i) {
        if (RegisterHotKey(hwnd(), pickKeyId(i), kPickKeys[i].modifiers, kPickKeys[i].vk)) continue;
        // Another program holds one of the keys: none is kept.
        for (int j = 0; j < i; ++j) UnregisterHotKey(hwnd(), pickKeyId(j));
        return false;
    }
    hookOwner = hwnd();
    // The hook may still be waiting for the release of the press that ended the last hold.
    if (!hook_) hook_ = SetWindowsHookExW(WH_MOUSE_LL, &mouseHook, GetModuleHandleW(nullptr), 0);
    hookEnds = true;
    held_ = true;
    return true;
}

void Win32Keyboard::release() {
    if (!held_) return;
    held_ = false;
    hookEnds = false;
    for (int i = 0; i < kPickKeyCount; ++i) UnregisterHotKey(hwnd(), pickKeyId(i));
    // A click lets go of the hold at its press; its release must reach no window either, or
    // the window under the pointer would take it for a click (a menu opens at a right one).
    if (hookKeeps == 0) unhook();
}

void Win32Keyboard::unhook() {
    if (hook_) UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
    hookOwner = nullptr;
    hookKeeps = 0;
}

void Win32Keyboard::moveTo(forms::Point p) { SetCursorPos(p.x, p.y); }

LRESULT CALLBACK Win32Keyboard::mouseHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && hookOwner) {
        // The press picks or cancels, and neither it nor its release reaches a window.
        if (hookEnds && releaseOf(wParam) != 0) {
            hookEnds = false;
            hookKeeps = releaseOf(wParam);
            PostMessageW(hookOwner, kButtonPressed, wParam == WM_LBUTTONDOWN, 0);
            return 1;
        }
        if (hookKeeps != 0 && wParam == hookKeeps) {
            hookKeeps = 0;
            PostMessageW(hookOwner, kPressOver, 0, 0);
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::optional<LRESULT> Win32Keyboard::handle(UINT message, WPARAM wParam) {
    if (message == kButtonPressed) {
        if (!held_) return 0;
        release();
        if (onEnded) onEnded(wParam ? platform::GrabEnd::LeftButton : platform::GrabEnd::OtherButton);
        return 0;
    }
    if (message == kPressOver) {
        if (!held_ && hookKeeps == 0) unhook();
        return 0;
    }
    if (message != WM_HOTKEY) return std::nullopt;
    const int id = static_cast<int>(wParam);
    if (id >= kPickBase && id < kPickBase + kPickKeyCount) {
        const PickKey& k = kPickKeys[id - kPickBase];
        if (held_ && onKey) onKey(k.key, (k.modifiers & MOD_SHIFT) != 0);
    } else if (onPressed) {
        onPressed(id);
    }
    return 0;
}

}  // namespace win32
