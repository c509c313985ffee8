// The tray icon in Wine's notification area (explorer's Shell_TrayWnd): the shell knows the
// icon while it is added, the notifications reach the program, and a restarted shell gets it
// again.
#include <gtest/gtest.h>

#include "backends/win32/tray_icon.h"

#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program_icons.h"
#include "support/timeout_scale.h"

namespace {

// Runs the thread's queue until `done` holds or five seconds (LENTIX_TIMEOUT_SCALE stretches
// them) pass.
template <class Done>
bool pumpUntil(Done done) {
    const ULONGLONG deadline = GetTickCount64() + testing_support::scaledMilliseconds(5000);
    while (!done() && GetTickCount64() < deadline) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(10);
    }
    return done();
}

HWND trayWindow() { return FindWindowW(L"LentixTrayWindow", nullptr); }

// Whether the shell holds an icon for the program's window: it changes only icons it has.
bool shellKnowsIcon() {
    NOTIFYICONDATAA record{};
    record.cbSize = NOTIFYICONDATAA_V1_SIZE;
    record.hWnd = trayWindow();
    record.uID = 0;
    return Shell_NotifyIconA(NIM_MODIFY, &record);
}

class ShellTray : public testing::Test {
protected:
    void SetUp() override {
        // The shell's notification area: Wine's explorer, started with the first window.
        ASSERT_TRUE(pumpUntil([] { return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr; }))
            << "Wine's explorer has no notification area";
        tray = std::make_unique<win32::Win32Tray>();
        tray->onNotify = [this](int32_t message) { notified.push_back(message); };
        tray->onShownChanged = [this] { ++shownChanges; };
    }

    std::unique_ptr<win32::Win32Tray> tray;
    std::vector<int32_t> notified;
    int shownChanges = 0;
};

TEST_F(ShellTray, IsInTheShellsAreaFromAddToRemove) {
    EXPECT_FALSE(tray->shown());
    // Before any add there is nothing to take away.
    tray->remove();
    EXPECT_FALSE(shellKnowsIcon());

    tray->add(ProgramIcon(), ":: Lentix ::");
    EXPECT_TRUE(tray->shown());
    EXPECT_TRUE(shellKnowsIcon());

    tray->remove();
    EXPECT_FALSE(tray->shown());
    EXPECT_FALSE(shellKnowsIcon());
    EXPECT_EQ(shownChanges, 0);

    // Added again in the same run, as after a failed start.
    tray->add(ProgramIcon(), ":: Lentix ::");
    EXPECT_TRUE(shellKnowsIcon());
    tray.reset();
    EXPECT_FALSE(shellKnowsIcon());
}

TEST_F(ShellTray, PassesTheMouseMessageOfEachNotification) {
    tray->add(ProgramIcon(), ":: Lentix ::");
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_MBUTTONDOWN})
        SendMessageW(trayWindow(), win32::kTrayCallbackMessage, 0, message);
    // As the shell posts them.
    PostMessageW(trayWindow(), win32::kTrayCallbackMessage, 0, WM_RBUTTONUP);
    ASSERT_TRUE(pumpUntil([this] { return notified.size() == 6; }));
    namespace mouse = platform::mouse_message;
    EXPECT_EQ(notified, (std::vector<int32_t>{mouse::kLeftDown, mouse::kLeftUp, mouse::kLeftDoubleClick, mouse::kRightDown,
                                              mouse::kMiddleDown, mouse::kRightUp}));
}

TEST_F(ShellTray, ARestartedShellGetsTheIconAgain) {
    tray->add(ProgramIcon(), ":: Lentix ::");
    // What explorer broadcasts when it starts; the icon it held went with the old one.
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    NOTIFYICONDATAA record{};
    record.cbSize = NOTIFYICONDATAA_V1_SIZE;
    record.hWnd = trayWindow();
    ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &record));
    ASSERT_FALSE(shellKnowsIcon());

    SendMessageW(trayWindow(), taskbarCreated, 0, 0);
    EXPECT_TRUE(shellKnowsIcon());
    EXPECT_TRUE(tray->shown());
    EXPECT_EQ(shownChanges, 1);

    // Told again while the shell still has it: still one icon, still there.
    SendMessageW(trayWindow(), taskbarCreated, 0, 0);
    EXPECT_TRUE(shellKnowsIcon());
    EXPECT_EQ(shownChanges, 2);
    tray->remove();
    EXPECT_FALSE(shellKnowsIcon());
}

TEST_F(ShellTray, ARestartedShellLeavesARemovedIconAway) {
    tray->add(ProgramIcon(), ":: Lentix ::");
    tray->remove();
    SendMessageW(trayWindow(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_FALSE(shellKnowsIcon());
    EXPECT_FALSE(tray->shown());
    EXPECT_EQ(shownChanges, 0);
}

// The text of a shown balloon of the shell's (a tooltip window with the balloon style),
// whichever program shows it; empty when none shows.
std::wstring shownBalloonText() {
    struct Found {
        std::wstring text;
    } found;
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            wchar_t className[64] = {};
            GetClassNameW(window, className, 63);
            constexpr LONG_PTR kBalloonStyle = 0x40;  // TTS_BALLOON
            if (std::wstring(className) != L"tooltips_class32" || !IsWindowVisible(window) ||
                !(GetWindowLongPtrW(window, GWL_STYLE) & kBalloonStyle))
                return TRUE;
            // The message is carried across to the shell's process; GetWindowText would not ask it.
            wchar_t text[256] = {};
            DWORD_PTR copied = 0;
            SendMessageTimeoutW(window, WM_GETTEXT, 255, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &copied);
            reinterpret_cast<Found*>(parameter)->text = text;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.text;
}

TEST_F(ShellTray, ShowsANoticeAsABalloonOverTheIcon) {
    tray->add(ProgramIcon(), ":: Lentix ::");
    ASSERT_TRUE(tray->shown());
    tray->show("Lentix", "Copied rgb(26, 43, 60)");
    EXPECT_TRUE(pumpUntil([] { return shownBalloonText() == L"Copied rgb(26, 43, 60)"; }))
        << "the balloon shown says '" << testing::PrintToString(shownBalloonText()) << "'";
    EXPECT_TRUE(shellKnowsIcon()) << "the icon stays";
    tray->remove();
}

// A taskbar of the test's own, since Wine's explorer, once ended, does not come back in the
// same session: it takes every add and delete, counting the icons.
struct FakeTaskbar {
    static inline int icons = 0;
    HWND window = nullptr;

    FakeTaskbar() {
        icons = 0;
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = proc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"Shell_TrayWnd";
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, L"Shell_TrayWnd", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    ~FakeTaskbar() { DestroyWindow(window); }

    static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_COPYDATA) return DefWindowProcW(window, message, wParam, lParam);
        // Wine's shell32 names the operation in the data's number.
        switch (reinterpret_cast<const COPYDATASTRUCT*>(lParam)->dwData) {
            case NIM_ADD: ++icons; return TRUE;
            case NIM_DELETE: return icons > 0 ? (--icons, TRUE) : FALSE;
            default: return FALSE;
        }
    }
};

// The shell ends (explorer crashes): the tray notices it within its watch; an icon added
// while there is no shell goes in when a shell starts and says so, and leaves with remove.
TEST_F(ShellTray, NoticesTheShellEndingAndAddsTheIconWhenOneStarts) {
    tray->add(ProgramIcon(), ":: Lentix ::");
    DWORD pid = 0;
    GetWindowThreadProcessId(FindWindowW(L"Shell_TrayWnd", nullptr), &pid);
    HANDLE explorer = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    ASSERT_TRUE(explorer);
    ASSERT_TRUE(TerminateProcess(explorer, 1));
    WaitForSingleObject(explorer, 5000);
    CloseHandle(explorer);
    ASSERT_TRUE(pumpUntil([this] { return shownChanges == 1; }));
    EXPECT_FALSE(tray->shown());

    // With no shell the add fails.
    tray->remove();
    tray->add(ProgramIcon(), ":: Lentix ::");
    EXPECT_FALSE(tray->shown());

    auto taskbar = std::make_unique<FakeTaskbar>();
    ASSERT_TRUE(taskbar->window);
    SendMessageW(trayWindow(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(tray->shown());
    EXPECT_EQ(FakeTaskbar::icons, 1);
    EXPECT_EQ(shownChanges, 2);

    // That shell ends too.
    taskbar.reset();
    ASSERT_TRUE(pumpUntil([this] { return shownChanges == 3; }));
    EXPECT_FALSE(tray->shown());

    taskbar = std::make_unique<FakeTaskbar>();
    SendMessageW(trayWindow(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_EQ(FakeTaskbar::icons, 1);
    tray->remove();
    EXPECT_EQ(FakeTaskbar::icons, 0);
    EXPECT_FALSE(tray->shown());
}

}  // namespace
