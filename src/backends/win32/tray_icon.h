// The program's icon in the notification area, through the shell.
#pragma once

#include "platform/services.h"

namespace win32 {

class Win32Tray final : public platform::Tray {
public:
    Win32Tray();
    Win32Tray(const Win32Tray&) = delete;
    Win32Tray& operator=(const Win32Tray&) = delete;
    ~Win32Tray() override;

    void add(const forms::Icon& icon, const std::string& tip) override;
    void remove() override;
    bool shown() override;
};

}  // namespace win32
