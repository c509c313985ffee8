// The desktop's pixels and pointer through the screen's device context.
//
// Implements: [x] pointer  [x] one pixel (nothing outside every monitor)
//             [x] rectangle copy through StretchBlt into a DIB section kept from one copy to
//                 the next, black outside every monitor
//             [x] 15 twips per pixel, the 96-dpi pixel, at every DPI (monitor_scale.h
//                 gives the windows' scale)  [x] monitors, the primary first
//             [x] monitors followed as they come and go, through refreshMonitors()
#pragma once

#include "platform/services.h"

#include <windows.h>

#include <vector>

namespace win32 {

class GdiScreen final : public platform::Screen {
public:
    GdiScreen();
    ~GdiScreen() override;
    GdiScreen(const GdiScreen&) = delete;
    GdiScreen& operator=(const GdiScreen&) = delete;

    // The monitors changed (WM_DISPLAYCHANGE): reads them again for the reads that follow.
    void refreshMonitors();

    forms::Point cursorPos() override;
    std::optional<forms::Colour> pixel(forms::Point p) override;
    void copy(const forms::Rect& from, forms::Image& into) override;
    forms::TwipsPerPixel twipsPerPixel() override;
    std::vector<forms::Rect> monitors() override;

private:
    // A DIB section of at least w x h pixels selected into memory_.
    bool reserve(int32_t w, int32_t h);

    HDC memory_ = nullptr;
    HBITMAP dib_ = nullptr;
    HGDIOBJ original_ = nullptr;
    uint32_t* bits_ = nullptr;  // top-down rows of dibSize_.x pixels
    forms::Point dibSize_;
    // Read once and at each change: asking the system on every read would cost the tick
    // more than the read itself.
    std::vector<forms::Rect> monitors_;
};

}  // namespace win32
