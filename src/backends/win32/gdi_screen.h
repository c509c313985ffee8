// The desktop's pixels and pointer through the screen's device context.
#pragma once

#include "platform/services.h"

namespace win32 {

class GdiScreen final : public platform::Screen {
public:
    forms::Point cursorPos() override;
    std::optional<forms::Colour> pixel(forms::Point p) override;
    void copy(const forms::Rect& from, forms::Image& into) override;
    forms::TwipsPerPixel twipsPerPixel() override;
    std::vector<forms::Rect> monitors() override;
};

}  // namespace win32
