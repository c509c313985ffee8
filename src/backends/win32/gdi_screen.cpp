#include "backends/win32/gdi_screen.h"

namespace win32 {

forms::Point GdiScreen::cursorPos() { return {}; }
std::optional<forms::Colour> GdiScreen::pixel(forms::Point) { return std::nullopt; }
void GdiScreen::copy(const forms::Rect&, forms::Image& into) { into.fill(0); }
forms::TwipsPerPixel GdiScreen::twipsPerPixel() { return {}; }
std::vector<forms::Rect> GdiScreen::monitors() { return {{0, 0, 1024, 768}}; }

}  // namespace win32
