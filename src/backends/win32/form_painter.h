// Draws what a form holds with GDI: its surface, then its labels, then its picture boxes
// above, into a bitmap of the window's size that is then copied to the window at once, so
// that nothing flickers.
//
// Implements: [x] surface  [x] labels (back style, font at the screen's DPI, colour,
//             alignment, word wrap, clipped to the label)
//             [x] picture boxes (auto-redraw image, or back colour and picture)
//             [x] only the invalidated area drawn  [ ] borders
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "forms/form.h"

namespace win32 {

class FormPainter {
public:
    FormPainter();
    FormPainter(const FormPainter&) = delete;
    FormPainter& operator=(const FormPainter&) = delete;
    ~FormPainter();

    // Paints the part `area` (client pixels) of the form onto `target`. Only the controls
    // that lie in it are drawn: a tick that changes two readouts lays out those two alone.
    void paint(HDC target, const forms::Form& form, HRGN area);

private:
    // The back buffer: a top-down 32-bit DIB section, whose pixels have the layout of the
    // runtime's images (0x..RRGGBB words).
    void fit(int32_t width, int32_t height);
    void copyImage(const forms::Image& from, forms::Point at, const forms::Rect& clip);
    void fillRect(const forms::Rect& r, forms::Colour c);
    void paintLabel(const forms::Label& label, const forms::Rect& r);
    void paintPictureBox(const forms::PictureBox& box, const forms::Rect& r, const std::vector<forms::Rect>& area);
    HFONT fontOf(const forms::Font& font);

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    uint32_t* bits_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::map<std::tuple<std::string, float, bool>, HFONT> fonts_;
};

// The rectangles a region is made of.
std::vector<forms::Rect> rectsOf(HRGN region);

}  // namespace win32
