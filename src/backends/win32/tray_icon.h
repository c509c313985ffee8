// The program's icon in the notification area, through the shell (Shell_NotifyIconW), with a
// hidden window of its own that takes the icon's notifications.
//
// Implements: [x] icon and tooltip  [x] every mouse notification, as the shell sends it
//             [x] put in again when the shell restarts (a failed add is retried then)
//             [x] noticed when the taskbar goes  [x] balloons over the icon, the program's
//                 notices (none while the icon is in no notification area)
#pragma once

#include <windows.h>

#include "backends/win32/tray_icon_data.h"
#include "platform/services.h"

namespace win32 {

class Win32Tray final : public platform::Tray, public platform::Notifications {
public:
    Win32Tray();
    Win32Tray(const Win32Tray&) = delete;
    Win32Tray& operator=(const Win32Tray&) = delete;
    ~Win32Tray() override;

    void add(const forms::Icon& icon, const std::string& tip) override;
    void remove() override;
    bool shown() override;
    void show(const std::string& title, const std::string& text) override;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void notifyShell();
    void taskbarCreated();
    void watch();

    HWND window_ = nullptr;
    // The shell restarting (explorer) broadcasts this message to every top-level window.
    UINT taskbarCreated_ = 0;
    HICON icon_ = nullptr;
    // As add left it; empty before.
    TrayIconData record_;
    // The taskbar that took the icon, while it does.
    HWND taskbar_ = nullptr;
    bool reported_ = false;
};

}  // namespace win32
