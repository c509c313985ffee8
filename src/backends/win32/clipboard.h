// The Windows clipboard: Unicode text, and pictures as a bitmap and as PNG.
//
// Implements: [x] CF_UNICODETEXT  [x] CF_DIB and the registered "PNG" format
//             [x] a clipboard another program holds open
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backends/win32/hidden_window.h"
#include "platform/services.h"

namespace win32 {

class Win32Clipboard final : public platform::Clipboard {
public:
    // The pictures' PNG comes from the system's encoder, through `pictures`.
    explicit Win32Clipboard(platform::Pictures& pictures);
    bool setText(const std::string& text) override;
    bool setImage(const forms::Image& image) override;

private:
    // Puts each format's bytes on the emptied clipboard; false when any is refused.
    bool place(const std::vector<std::pair<UINT, std::string>>& formats);
    // The clipboard's owner: EmptyClipboard without one leaves nobody to own the text.
    HiddenWindow owner_;
    platform::Pictures& pictures_;
};

}  // namespace win32
