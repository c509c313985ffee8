// Message boxes, the end of the process and picture files, through Qt.
//
// Implements: [x] modal message box (OK, critical icon)  [x] immediate end
//             [x] pictures: BMP, PNG, GIF, JPEG  [ ] other message box buttons and icons
#pragma once

#include "platform/services.h"

namespace desktop {

class QtDialogs final : public platform::Dialogs {
public:
    // Its nested event loop keeps the timers ticking while it is open.
    int messageBox(const std::string& text, int style, const std::string& title) override;
};

class QtProcess final : public platform::Process {
public:
    // Flushes the standard streams and leaves without destructors or exit handlers.
    [[noreturn]] void end(int status) override;
};

class QtPictures final : public platform::Pictures {
public:
    // A picture in one of the formats skins use, no side above platform::kMaxPictureSide.
    std::shared_ptr<const forms::Image> load(const std::string& path) override;
};

}  // namespace desktop
