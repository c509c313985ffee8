// Colours as the program speaks of them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

namespace forms {

using Colour = uint32_t;

constexpr Colour rgb(uint32_t r, uint32_t g, uint32_t b) { return r + 256 * g + 65536 * b; }
constexpr uint32_t redOf(Colour c) { return c & 0xFF; }
constexpr uint32_t greenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr uint32_t blueOf(Colour c) { return (c >> 16) & 0xFF; }

// The face colour of buttons and dialogs of the classic desktop, the back colour of a new form.
constexpr Colour kButtonFace = rgb(212, 208, 200);

// The classic desktop's colour of a system colour index (button face, window text, ...);
// black for an index it does not have.
Colour systemColour(uint32_t index);

// Images store 0xFFRRGGBB words, the layout of X11 ZPixmaps and of Qt's RGB32 images,
// so the screen can be copied in and shown out without conversion.
constexpr uint32_t toPixel(Colour c) { return 0xFF000000u | (redOf(c) << 16) | (greenOf(c) << 8) | blueOf(c); }
constexpr Colour fromPixel(uint32_t p) { return rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

}  // namespace forms
