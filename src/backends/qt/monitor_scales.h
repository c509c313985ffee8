// The scale of the monitor a window or the pointer is on, from the user's settings and the
// monitors Qt knows (in device pixels, as Qt's own scaling is off).
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

#include "backends/qt/screen_scales.h"
#include "forms/geometry.h"

namespace desktop {

class MonitorScales {
public:
    // `settings`: the variables as they were before main unset Qt's.
    MonitorScales(xcb_connection_t* connection, ScaleSettings settings);

    // The scale of the monitor that holds the centre of `screenRect` (device pixels), else
    // the nearest one.
    int32_t scaleAt(const forms::Rect& screenRect) const;
    int32_t scaleAt(forms::Point device) const { return scaleAt(forms::Rect{device.x, device.y, 1, 1}); }
    // The monitor scaleAt takes the scale of (device pixels); none when there is no monitor.
    std::optional<forms::Rect> monitorAt(const forms::Rect& screenRect) const;

private:
    xcb_connection_t* c_;
    ScaleSettings settings_;
};

}  // namespace desktop
