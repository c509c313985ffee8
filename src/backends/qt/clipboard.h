// The X11 CLIPBOARD selection through Qt, which answers other programs' requests for it
// while the program runs.
//
// Implements: [x] a text on the CLIPBOARD selection  [ ] the PRIMARY selection
#pragma once

#include "platform/services.h"

namespace desktop {

class QtClipboard final : public platform::Clipboard {
public:
    bool setText(const std::string& text) override;
};

}  // namespace desktop
