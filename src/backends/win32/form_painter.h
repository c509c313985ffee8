// Draws what the runtime says a skinned form's window shows (forms/form_paint.h) with GDI,
// into a bitmap of the window's device size that is then copied to the window at once, so
// that nothing flickers.
//
// Implements: [x] fills  [x] images enlarged nearest-neighbour, clipped  [x] text (face,
//             pixel height, bold, colour, alignment, word wrap, clipped to its box)
//             [x] only the invalidated area drawn, and copied a rectangle at a time
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "forms/form.h"
#include "forms/form_paint.h"

namespace win32 {

class FormPainter final : public forms::Canvas {
public:
    FormPainter();
    FormPainter(const FormPainter&) = delete;
    FormPainter& operator=(const FormPainter&) = delete;
    ~FormPainter();

    // Paints the part `area` (device pixels) of the form onto `target`.
    void paint(HDC target, const forms::Form& form, HRGN area);

    void fill(const forms::Rect& area, forms::Colour c) override;
    void image(const forms::Image& image, forms::Point at, int32_t scale, const forms::Rect& clip) override;
    void text(const std::string& text, const forms::Rect& box, const forms::TextLook& look) override;

private:
    // Up to this many rectangles of an area are copied to the window one by one.
    static constexpr size_t kRectsApart = 16;

    // The back buffer: a top-down 32-bit DIB section, whose pixels have the layout of the
    // runtime's images (0x..RRGGBB words).
    void fit(int32_t width, int32_t height);
    HFONT fontOf(const forms::TextLook& look);

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    uint32_t* bits_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<forms::Rect> area_;  // of the paint under way
    std::map<std::tuple<std::string, int32_t, bool>, HFONT> fonts_;
};

// The rectangles a region is made of.
std::vector<forms::Rect> rectsOf(HRGN region);

}  // namespace win32
