// The message box under Wine: modal, in front of the program's active window, or of the main
// window kept on top when no shown window is active, with the timers ticking while it is open.
// The backend's header before <windows.h>, whose macros would rename the mouse messages.
#include "backends/win32/win32_services.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "backends/win32/win32_text.h"

namespace {

struct WhileOpen {
    int ticks = 0;
    HWND box = nullptr;
    HWND owner = nullptr;
    bool ownerEnabled = true;
    bool topmost = false;
    std::string text;
};
WhileOpen seen;

// Letters of the ANSI code page and beyond it.
const wchar_t* const kTitle = L"Lentix test \u00E9 \u0394";

BOOL CALLBACK readStatic(HWND child, LPARAM) {
    wchar_t name[16] = {}, text[128] = {};
    GetClassNameW(child, name, 16);
    if (lstrcmpiW(name, L"Static") != 0) return TRUE;
    GetWindowTextW(child, text, 128);
    seen.text += win32::utf8(text);  // the icon's static has no text
    return TRUE;
}

// A thread timer, dispatched by whichever message loop runs: after a few ticks it reads the
// box and presses its OK button.
void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    if (++seen.ticks < 3 || seen.box) return;
    seen.box = FindWindowW(L"#32770", kTitle);
    // A box titled otherwise is closed after a while, so that the test fails instead of waiting.
    if (!seen.box && seen.ticks == 100) PostMessageW(FindWindowW(L"#32770", nullptr), WM_COMMAND, IDOK, 0);
    if (!seen.box) return;
    seen.owner = GetWindow(seen.box, GW_OWNER);
    seen.ownerEnabled = IsWindowEnabled(seen.owner);
    seen.topmost = (GetWindowLongW(seen.box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    EnumChildWindows(seen.box, readStatic, 0);
    PostMessageW(seen.box, WM_COMMAND, IDOK, 0);
}

constexpr wchar_t kOwnerClass[] = L"LentixTestOwner";

// The class of the test's own windows; registering it again changes nothing.
void registerOwnerClass() {
    WNDCLASSW cls{};
    cls.lpfnWndProc = DefWindowProcW;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = kOwnerClass;
    RegisterClassW(&cls);
}

}  // namespace

TEST(Win32Dialogs, TimersTickWhileItIsOpenAndOkCloses) {
    seen = {};
    registerOwnerClass();
    HWND main = CreateWindowExW(0, kOwnerClass, L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(main);
    SetActiveWindow(main);
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, tick);

    win32::Win32Dialogs dialogs;
    const int pressed = dialogs.messageBox("File 'C:\\\u7A0B\u5E8F\\Gr\u00FCn.ini' not found!", platform::kStyleCritical,
                                           "Lentix test \u00E9 \u0394");
    KillTimer(nullptr, timer);

    EXPECT_EQ(pressed, IDOK);
    EXPECT_GE(seen.ticks, 3) << "the box's loop dispatched the timer";
    ASSERT_TRUE(seen.box) << "a box with the title given";
    EXPECT_EQ(seen.owner, main) << "owned by the active window";
    EXPECT_EQ(seen.text, "File 'C:\\\u7A0B\u5E8F\\Gr\u00FCn.ini' not found!");
    EXPECT_FALSE(seen.ownerEnabled) << "modal: the owner is disabled while the box is open";
    EXPECT_TRUE(IsWindowEnabled(main)) << "and enabled again after it";
    DestroyWindow(main);
}

// The tray menu's hidden window is the active one, and the main window is kept on top: the
// box belongs to the main window and is on top too, not left under it.
TEST(Win32Dialogs, WithNoShownWindowActiveTheMainWindowOwnsTheBox) {
    seen = {};
    registerOwnerClass();
    HWND main = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kOwnerClass, L"main", WS_POPUP | WS_VISIBLE, 10, 10,
                                200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND hidden = CreateWindowExW(0, kOwnerClass, L"hidden", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(main && hidden);
    SetForegroundWindow(hidden);
    SetActiveWindow(hidden);
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, tick);

    win32::Win32Dialogs dialogs;
    dialogs.setOwner(main);
    dialogs.messageBox("Image file not found.", platform::kStyleCritical, "Lentix test \u00E9 \u0394");
    KillTimer(nullptr, timer);

    ASSERT_TRUE(seen.box);
    EXPECT_EQ(seen.owner, main);
    EXPECT_TRUE(seen.topmost) << "above the topmost main window";
    DestroyWindow(hidden);
    DestroyWindow(main);
}
