#include "backends/win32/win32_services.h"

#include <cstdlib>

namespace win32 {

int Win32Dialogs::messageBox(const std::string&, int, const std::string&) { return 1; }
void Win32Process::end() { std::_Exit(0); }
std::shared_ptr<const forms::Image> Win32Pictures::load(const std::string&) { return nullptr; }

}  // namespace win32
