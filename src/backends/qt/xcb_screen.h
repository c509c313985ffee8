// The desktop's pixels and pointer, read from the X11 root window through xcb.
//
// Implements: [x] pointer  [x] one pixel  [x] rectangle copy, black outside the root
//             [x] root size followed as screens come and go  [x] twips per pixel from Xft.dpi
//             [x] monitors, the primary first
//             [ ] several X screens (only the default screen is read)  [ ] per-monitor DPI
#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <vector>

#include "backends/qt/zpixmap_format.h"
#include "platform/services.h"

namespace desktop {

class XcbScreen final : public platform::Screen {
public:
    XcbScreen(xcb_connection_t* connection, forms::TwipsPerPixel tpp);

    // The root window of the screen Qt's connection opened.
    xcb_window_t root() const { return root_; }

    forms::Point cursorPos() override;
    std::optional<forms::Colour> pixel(forms::Point p) override;
    void copy(const forms::Rect& from, forms::Image& into) override;
    forms::TwipsPerPixel twipsPerPixel() override { return tpp_; }
    std::vector<forms::Rect> monitors() override;

    // Reads the root window's size again, after the desktop's screens changed.
    void refreshRoot();

private:
    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
    forms::Rect rootRect_;
    ZPixmapFormat format_;
    forms::TwipsPerPixel tpp_;
};

}  // namespace desktop
