// Cutting the view's rectangle out of a whole monitor's frame from a screen stream, and
// placing the stream's cursor on the desktop. A stream's frame may be larger than the
// monitor's area on the desktop (an output scale above 1): both are sampled nearest.
#pragma once

#include <cstdint>
#include <optional>

#include "forms/geometry.h"
#include "forms/image.h"

namespace wayland {

// The byte order of a frame's 32-bit pixels in memory; alpha is ignored.
enum class PixelOrder { BGRx, RGBx, xRGB, xBGR };

// A frame as the stream holds it, rows from the top.
struct FrameView {
    const uint8_t* bytes = nullptr;  // the first pixel of the first row
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;  // bytes from one row to the next
    PixelOrder order = PixelOrder::BGRx;
};

// Copies what `from` (desktop coordinates) holds of the monitor at `area` from the monitor's
// frame into `into`, which has from's size; the pixels off the monitor are left as they are.
void cropFrame(const FrameView& frame, const forms::Rect& area, const forms::Rect& from, forms::Image& into);

// A point of the frame (the cursor's position in a stream) on the desktop; nothing for a point
// off the frame, which is no place of its monitor. A frame of no size yet is the monitor's.
std::optional<forms::Point> frameToDesktop(forms::Point inFrame, int32_t frameWidth, int32_t frameHeight, const forms::Rect& area);

}  // namespace wayland
