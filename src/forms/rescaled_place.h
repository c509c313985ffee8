// Where a window goes when a new scale changes its size on its monitor.
#pragma once

#include <cstdint>

#include "forms/geometry.h"

namespace forms {

// The window `before` (device pixels) at its new size `width` x `height` on `monitor`. Each
// way, the edge that lay nearer the monitor's edge stays put, so that a window dropped near
// the right edge grows to the left; then the window comes whole onto the monitor where it
// fits, and where it is too large its top-left corner is the monitor's.
Rect rescaledPlace(const Rect& before, int32_t width, int32_t height, const Rect& monitor);

}  // namespace forms
