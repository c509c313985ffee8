// The Windows keyboard under Wine: the handlers behind WM_HOTKEY, reached with posted
// messages, since Wine need not turn a key pressed on the X desktop into WM_HOTKEY.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "backends/win32/win32_keyboard.h"

namespace {

const platform::KeyCombination kCtrlAltP{platform::modifier::kCtrl | platform::modifier::kAlt, "P"};

// Handles what was posted to this thread so far.
void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

}  // namespace

TEST(Win32Keyboard, AHotkeysPressReachesItsHandlerAndAHeldOneIsRefusedElsewhere) {
    win32::Win32Keyboard keyboard;
    std::vector<int> pressed;
    keyboard.onPressed = [&](int id) { pressed.push_back(id); };
    ASSERT_TRUE(keyboard.add(3, kCtrlAltP, "Pick"));
    PostMessageW(keyboard.hwnd(), WM_HOTKEY, 3, MAKELPARAM(MOD_CONTROL | MOD_ALT, 'P'));
    pump();
    EXPECT_EQ(pressed, std::vector<int>{3});

    win32::Win32Keyboard other;
    EXPECT_FALSE(other.add(1, kCtrlAltP, "Copy")) << "a combination held by another window must be refused";
    keyboard.remove(3);
    EXPECT_TRUE(other.add(1, kCtrlAltP, "Copy")) << "given back, it is free again";
}

TEST(Win32Keyboard, PickModesKeysReachTheProgramOnlyWhileHeld) {
    win32::Win32Keyboard keyboard;
    std::vector<std::pair<platform::GrabbedKey, bool>> keys;
    keyboard.onKey = [&](platform::GrabbedKey key, bool shift) { keys.emplace_back(key, shift); };
    int ended = 0;
    keyboard.onEnded = [&](platform::GrabEnd) { ++ended; };
    ASSERT_TRUE(keyboard.take());
    // The table's second row is Shift+Left, its last Escape.
    PostMessageW(keyboard.hwnd(), WM_HOTKEY, win32::Win32Keyboard::pickKeyId(1), 0);
    PostMessageW(keyboard.hwnd(), WM_HOTKEY, win32::Win32Keyboard::pickKeyId(17), 0);
    pump();
    const std::vector<std::pair<platform::GrabbedKey, bool>> want{{platform::GrabbedKey::Left, true},
                                                                  {platform::GrabbedKey::Escape, false}};
    EXPECT_EQ(keys, want);
    keyboard.release();
    PostMessageW(keyboard.hwnd(), WM_HOTKEY, win32::Win32Keyboard::pickKeyId(17), 0);
    pump();
    EXPECT_EQ(keys.size(), 2u) << "a key after the release reached the program";
    EXPECT_EQ(ended, 0);

    win32::Win32Keyboard other;
    ASSERT_TRUE(keyboard.take());
    EXPECT_FALSE(other.take()) << "pick mode's keys held by one keyboard";
    keyboard.release();
    EXPECT_TRUE(other.take());
    other.release();
}
