#include "backends/win32/tray_icon.h"

#include <shellapi.h>

#include <cassert>
#include <cstddef>

#include "backends/win32/win32_text.h"
#include "backends/win32/window_class.h"
#include "backends/win32/window_icon.h"

namespace win32 {

// The record is built by hand; the shell reads it as its own.
static_assert(kTrayIconLayout.size == NOTIFYICONDATAW_V1_SIZE);
static_assert(kTrayIconLayout.window == offsetof(NOTIFYICONDATAW, hWnd));
static_assert(kTrayIconLayout.id == offsetof(NOTIFYICONDATAW, uID));
static_assert(kTrayIconLayout.flags == offsetof(NOTIFYICONDATAW, uFlags));
static_assert(kTrayIconLayout.callbackMessage == offsetof(NOTIFYICONDATAW, uCallbackMessage));
static_assert(kTrayIconLayout.icon == offsetof(NOTIFYICONDATAW, hIcon));
static_assert(kTrayIconLayout.tip == offsetof(NOTIFYICONDATAW, szTip));
static_assert(kTrayIconLayout.handleSize == sizeof(HWND));
static_assert(kTrayBalloonLayout.size == NOTIFYICONDATAW_V2_SIZE);
static_assert(kTrayBalloonLayout.window == offsetof(NOTIFYICONDATAW, hWnd));
static_assert(kTrayBalloonLayout.flags == offsetof(NOTIFYICONDATAW, uFlags));
static_assert(kTrayBalloonLayout.info == offsetof(NOTIFYICONDATAW, szInfo));
static_assert(kTrayBalloonLayout.timeout == offsetof(NOTIFYICONDATAW, uTimeout));
static_assert(kTrayBalloonLayout.infoTitle == offsetof(NOTIFYICONDATAW, szInfoTitle));
static_assert(kTrayBalloonLayout.infoFlags == offsetof(NOTIFYICONDATAW, dwInfoFlags));

namespace {

constexpr wchar_t kWindowClass[] = L"LentixTrayWindow";
// The shell says nothing when the taskbar goes (explorer ends or crashes), so it is looked
// for now and then; once a second costs nothing.
constexpr UINT_PTR kWatchTimer = 1;
constexpr UINT kWatchMilliseconds = 1000;

HWND findTaskbar() { return FindWindowW(L"Shell_TrayWnd", nullptr); }

}  // namespace

Win32Tray::Win32Tray() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerWindowClass({kWindowClass, windowProc});
    // A top-level window, never shown: message-only windows miss the shell's broadcast.
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    assert(window_);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
}

Win32Tray::~Win32Tray() {
    remove();
    DestroyWindow(window_);
}

void Win32Tray::add(const forms::Icon& icon, const std::string& tip) {
    if (!record_.empty()) remove();
    icon_ = makeIconHandle(icon, GetSystemMetrics(SM_CXSMICON));
    const std::wstring text = wide(tip);
    record_ = MakeTrayIconData(reinterpret_cast<uintptr_t>(window_), reinterpret_cast<uintptr_t>(icon_),
                               std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
    notifyShell();
    reported_ = shown();
    SetTimer(window_, kWatchTimer, kWatchMilliseconds, nullptr);
}

void Win32Tray::remove() {
    if (record_.empty()) return;
    KillTimer(window_, kWatchTimer);
    Shell_NotifyIconW(NIM_DELETE, reinterpret_cast<NOTIFYICONDATAW*>(record_.data()));
    record_.clear();
    taskbar_ = nullptr;
    reported_ = false;
    if (icon_) DestroyIcon(icon_);
    icon_ = nullptr;
}

bool Win32Tray::shown() { return taskbar_ && IsWindow(taskbar_); }

void Win32Tray::show(const std::string& title, const std::string& text) {
    if (record_.empty() || !shown()) return;
    const std::wstring wideTitle = wide(title), wideText = wide(text);
    TrayIconData balloon = MakeTrayBalloonData(
        reinterpret_cast<uintptr_t>(window_), std::u16string_view(reinterpret_cast<const char16_t*>(wideTitle.data()), wideTitle.size()),
        std::u16string_view(reinterpret_cast<const char16_t*>(wideText.data()), wideText.size()));
    Shell_NotifyIconW(NIM_MODIFY, reinterpret_cast<NOTIFYICONDATAW*>(balloon.data()));
}

void Win32Tray::notifyShell() {
    const bool added = Shell_NotifyIconW(NIM_ADD, reinterpret_cast<NOTIFYICONDATAW*>(record_.data()));
    taskbar_ = added ? findTaskbar() : nullptr;
}

void Win32Tray::taskbarCreated() {
    if (record_.empty()) return;
    // A shell that starts knows no icon of ours, but one that says so while it holds the
    // icon would refuse a second add: the icon is taken out first.
    Shell_NotifyIconW(NIM_DELETE, reinterpret_cast<NOTIFYICONDATAW*>(record_.data()));
    notifyShell();
    reported_ = shown();
    if (onShownChanged) onShownChanged();
}

void Win32Tray::watch() {
    if (shown() == reported_) return;
    reported_ = shown();
    // The handle of a window that is gone may be given to another one.
    if (!reported_) taskbar_ = nullptr;
    if (onShownChanged) onShownChanged();
}

LRESULT CALLBACK Win32Tray::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* tray = reinterpret_cast<Win32Tray*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (tray) {
        // The shell puts the mouse message that happened over the icon in place of the
        // pointer's coordinates.
        if (message == kTrayCallbackMessage) {
            if (tray->onNotify) tray->onNotify(static_cast<int32_t>(LOWORD(lParam)));
            return 0;
        }
        if (message == tray->taskbarCreated_ && message != 0) {
            tray->taskbarCreated();
            return 0;
        }
        if (message == WM_TIMER && wParam == kWatchTimer) {
            tray->watch();
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
