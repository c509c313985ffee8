// What a skinned form's window shows, for a backend's painter to draw in device pixels: the
// order of the layers, which image a picture box shows, where each control lies at the
// window's scale and how large its text is. A backend draws only what it is told here.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "forms/colour.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/geometry.h"
#include "forms/image.h"

namespace forms {

struct TextLook {
    std::string face;
    int32_t pixelHeight = 0;  // of the characters, the line's leading not counted
    bool bold = false;
    Colour colour = 0;
    Alignment alignment = Alignment::Left;
};

// A backend's drawing surface, in the device pixels of one window. It draws nothing outside
// the area it was asked to paint.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void fill(const Rect& area, Colour c) = 0;
    // `image` enlarged `scale` times, each pixel a block (nearest neighbour, so pixel art
    // stays sharp), with its pixel (0, 0) at `at`, drawn only inside `clip`.
    virtual void image(const Image& image, Point at, int32_t scale, const Rect& clip) = 0;
    // Word-wrapped text inside `box`, cut at its edges.
    virtual void text(const std::string& text, const Rect& box, const TextLook& look) = 0;
};

// A font's character height in pixels at 96 dpi, times the scale: a text that fits its
// label at 96 dpi fits it at every scale, whatever the desktop's DPI.
int32_t fontPixels(const Font& font, int32_t scale);

// Draws the part `area` (device pixels) of the form: its surface, then its labels, then its
// picture boxes above them. Only the controls that lie in the area are drawn, so that a tick
// that changes two readouts lays out the text of those two alone.
void paintForm(const Form& form, std::span<const Rect> area, Canvas& canvas);

}  // namespace forms
