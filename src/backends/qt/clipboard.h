// The X11 CLIPBOARD selection through Qt, which answers other programs' requests for it
// while the program runs, and hands it to the desktop's clipboard manager as it ends.
//
// Implements: [x] a text on the CLIPBOARD selection  [x] a picture on it, as image/png
//             [x] the text or the picture kept by a clipboard manager after the end
//             (SAVE_TARGETS)  [ ] the PRIMARY selection
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace desktop {

class QtClipboard final : public platform::Clipboard {
public:
    bool setText(const std::string& text) override;
    bool setImage(const forms::Image& image) override;
    // Where the program still holds the CLIPBOARD and a clipboard manager runs, asks it to
    // take the text or the picture over, and answers its requests itself until it has, for a
    // second at most, running none of the program's events. Without a manager it ends with
    // the program, as X has it.
    void handOver();

private:
    // The last content set, and the targets it is offered as.
    std::vector<std::string> targets_;
    std::string bytes_;
};

}  // namespace desktop
