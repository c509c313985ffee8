#include "backends/win32/tray_icon.h"

namespace win32 {

Win32Tray::Win32Tray() = default;
Win32Tray::~Win32Tray() = default;
void Win32Tray::add(const forms::Icon&, const std::string&) {}
void Win32Tray::remove() {}
bool Win32Tray::shown() { return false; }

}  // namespace win32
