// The keyboard on Windows: global hotkeys, and pick mode's keys as hotkeys of their own while
// the program holds the keyboard, all arriving as WM_HOTKEY on a hidden window; a low-level
// mouse hook ends the hold on a button's press, which it keeps from every window with its
// release. Wine runs both for the input it handles itself; whether its X11 driver turns a
// key pressed elsewhere into WM_HOTKEY depends on the Wine version, which is why the tests
// post WM_HOTKEY.
//
// Implements: [x] hotkeys (RegisterHotKey), one another program holds refused
//             [x] the keyboard for pick mode (its keys only: the arrows with and without
//             Shift, + and -, Enter, Space, C, H, Escape)  [x] its end on a mouse button's
//             press (WH_MOUSE_LL), told left or other  [x] the pointer warp (SetCursorPos)
//             [ ] the other keys while held (they go on to the window with the focus)
#pragma once

#include <windows.h>

#include "backends/win32/hidden_window.h"
#include "platform/services.h"

namespace win32 {

class Win32Keyboard final : public platform::Hotkeys, public platform::KeyboardGrab, public platform::PointerWarp {
public:
    Win32Keyboard();
    Win32Keyboard(const Win32Keyboard&) = delete;
    Win32Keyboard& operator=(const Win32Keyboard&) = delete;
    ~Win32Keyboard() override;

    bool add(int id, const platform::KeyCombination& keys, const std::string& purpose) override;
    void remove(int id) override;
    bool take() override;
    void release() override;
    void moveTo(forms::Point p) override;

    // The window that WM_HOTKEY arrives at.
    HWND hwnd() const { return window_.hwnd(); }
    // The number of pick mode's key `index` of the table in the source, for a posted WM_HOTKEY.
    static int pickKeyId(int index);

private:
    std::optional<LRESULT> handle(UINT message, WPARAM wParam);
    static LRESULT CALLBACK mouseHook(int code, WPARAM wParam, LPARAM lParam);
    void unhook();

    HiddenWindow window_;
    HHOOK hook_ = nullptr;
    bool held_ = false;
};

}  // namespace win32
