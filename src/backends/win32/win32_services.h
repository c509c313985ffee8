// Message boxes, the end of the process and picture files on Windows.
#pragma once

#include "platform/services.h"

namespace win32 {

class Win32Dialogs final : public platform::Dialogs {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override;
};

class Win32Process final : public platform::Process {
public:
    [[noreturn]] void end() override;
};

class Win32Pictures final : public platform::Pictures {
public:
    std::shared_ptr<const forms::Image> load(const std::string& path) override;
};

}  // namespace win32
