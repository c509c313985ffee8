// The Windows clipboard, as Unicode text.
//
// Implements: [x] CF_UNICODETEXT  [x] a clipboard another program holds open
#pragma once

#include "backends/win32/hidden_window.h"
#include "platform/services.h"

namespace win32 {

class Win32Clipboard final : public platform::Clipboard {
public:
    Win32Clipboard();
    bool setText(const std::string& text) override;

private:
    // The clipboard's owner: EmptyClipboard without one leaves nobody to own the text.
    HiddenWindow owner_;
};

}  // namespace win32
