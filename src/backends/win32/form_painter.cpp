// Implements: [x] fills  [x] images enlarged nearest-neighbour  [x] text  [x] partial repaint
#include "backends/win32/form_painter.h"

#include <cassert>
#include <cstring>

#include "backends/win32/win32_text.h"

namespace win32 {

namespace {

RECT toRECT(const forms::Rect& r) { return {r.x, r.y, r.right(), r.bottom()}; }

// The top byte is dropped because GDI reads it as a palette flag; the three colour bytes pass
// unswapped, so 0xFF102030 becomes 0x102030.
COLORREF colourRef(forms::Colour c) { return c & 0xFFFFFF; }

UINT alignmentOf(forms::Alignment a) {
    switch (a) {
        case forms::Alignment::Center: return DT_CENTER;
        case forms::Alignment::Right: return DT_RIGHT;
        case forms::Alignment::Left: break;
    }
    return DT_LEFT;
}

}  // namespace

// Asks GetRegionData twice, first for the byte count and then for the data. A failure of either
// call gives an empty list, which paint() takes as nothing to draw.
std::vector<forms::Rect> rectsOf(HRGN region) {
    const DWORD size = GetRegionData(region, 0, nullptr);
    if (size == 0) return {};
    std::vector<uint8_t> buffer(size);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    if (GetRegionData(region, size, data) == 0) return {};
    const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
    std::vector<forms::Rect> out;
    out.reserve(data->rdh.nCount);
    // GDI stores edges, the forms use sizes: a region rectangle of 10, 20, 50, 60 becomes x 10, y
    // 20, width 40, height 40.
    for (DWORD i = 0; i < data->rdh.nCount; ++i)
        out.push_back({rects[i].left, rects[i].top, rects[i].right - rects[i].left, rects[i].bottom - rects[i].top});
    return out;
}

FormPainter::FormPainter() : dc_(CreateCompatibleDC(nullptr)) {
    assert(dc_ && "no memory device context for the window's back buffer");
    // Text is drawn over what is already in the buffer, without a background box behind the
    // letters.
    SetBkMode(dc_, TRANSPARENT);
}

FormPainter::~FormPainter() {
    // Selecting the old bitmap back returns ours, which GDI will not delete while it is selected.
    if (bitmap_) DeleteObject(SelectObject(dc_, oldBitmap_));
    // The context goes before the fonts, since text() leaves its last font selected in it.
    DeleteDC(dc_);
    for (const auto& [key, font] : fonts_) DeleteObject(font);
}

// Makes the back buffer match the window's size and keeps it between paints while that size stays.
// With an empty size or a failed allocation bits_ stays null, and paint() stops there; a failed
// one is tried again at the next paint.
void FormPainter::fit(int32_t width, int32_t height) {
    if (width == width_ && height == height_ && bitmap_) return;
    if (bitmap_) DeleteObject(SelectObject(dc_, oldBitmap_));
    bitmap_ = nullptr;
    bits_ = nullptr;
    width_ = width;
    height_ = height;
    if (width <= 0 || height <= 0) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, as the runtime's rows
    info.bmiHeader.biPlanes = 1;
    // One uint32_t a pixel leaves no padding between rows, so image() can step by width_ alone.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap_) return;
    bits_ = static_cast<uint32_t*>(bits);
    oldBitmap_ = SelectObject(dc_, bitmap_);
}

void FormPainter::image(const forms::Image& from, forms::Point at, int32_t scale, const forms::Rect& clip) {
    // Copied straight into the buffer's pixels, after whatever GDI still has to draw there,
    // and only inside the area being painted.
    GdiFlush();
    const forms::Rect whole{at.x, at.y, from.width() * scale, from.height() * scale};
    // Direct writes bypass the clip region set on dc_, so each rectangle of area_, which paint()
    // fills beforehand, is cut out by hand, and the buffer's bounds too.
    for (const forms::Rect& a : area_) {
        const forms::Rect r = whole.intersected(clip).intersected(a).intersected({0, 0, width_, height_});
        for (int32_t y = r.y; y < r.bottom(); ++y) {
            const uint32_t* source = from.row((y - at.y) / scale);
            uint32_t* to = bits_ + static_cast<size_t>(y) * width_;
            if (scale == 1) {
                std::memcpy(to + r.x, source + (r.x - at.x), static_cast<size_t>(r.w) * 4);
                continue;
            }
            // Each source pixel is repeated `scale` times: at scale 3 with at.x 10, columns 10 to
            // 12 read source pixel 0 and column 13 reads pixel 1.
            for (int32_t x = r.x; x < r.right(); ++x) to[x] = source[(x - at.x) / scale];
        }
    }
}

void FormPainter::fill(const forms::Rect& r, forms::Colour c) {
    const RECT rect = toRECT(r);
    HBRUSH brush = CreateSolidBrush(colourRef(c));
    FillRect(dc_, &rect, brush);
    DeleteObject(brush);
}

// Colour and alignment are not in the key, as they are set when drawing. The map owns the handles
// until the destructor, so callers must not delete them.
HFONT FormPainter::fontOf(const forms::TextLook& look) {
    const auto key = std::make_tuple(look.face, look.pixelHeight, look.bold);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    // A negative height asks for the character height, in the window's device pixels.
    HFONT made = CreateFontW(-look.pixelHeight, 0, 0, 0, look.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, wide(look.face).c_str());
    fonts_.emplace(key, made);
    return made;
}

void FormPainter::text(const std::string& caption, const forms::Rect& r, const forms::TextLook& look) {
    const std::wstring text = wide(caption);
    const UINT flags = alignmentOf(look.alignment) | DT_WORDBREAK | DT_NOPREFIX;
    SelectObject(dc_, fontOf(look));
    SetTextColor(dc_, colourRef(look.colour));
    RECT box = toRECT(r);
    if (look.alignment == forms::Alignment::Center) {
        // Centred text lies in the middle of the label both ways, its overflow cut on both.
        RECT measured = box;
        DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &measured, flags | DT_CALCRECT);
        // In a label 40 high, text 16 high moves down 12; text 60 high moves up 10 and loses 10 at
        // each end.
        const LONG offset = (r.h - (measured.bottom - measured.top)) / 2;
        box.top += offset;
        box.bottom += offset;
    }
    // The text never spills out of its label.
    const int saved = SaveDC(dc_);
    // Narrows the paint region already selected rather than replacing it; RestoreDC then brings
    // that region back for the next control.
    IntersectClipRect(dc_, r.x, r.y, r.right(), r.bottom());
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &box, flags | DT_NOCLIP);
    RestoreDC(dc_, saved);
}

void FormPainter::paint(HDC target, const forms::Form& form, HRGN area) {
    const forms::Rect window = form.deviceBounds();
    fit(window.w, window.h);
    if (!bits_) return;
    area_ = rectsOf(area);
    if (area_.empty()) return;
    SelectClipRgn(dc_, area);
    forms::paintForm(form, area_, *this);
    SelectClipRgn(dc_, nullptr);
    GdiFlush();
    if (area_.size() > kRectsApart) {
        // An area in many pieces (an outline's holes uncovered) is copied as its bounding
        // box, inside which the window's clip keeps it.
        RECT bounds;
        GetRgnBox(area, &bounds);
        BitBlt(target, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, dc_, bounds.left,
               bounds.top, SRCCOPY);
        return;
    }
    // Each rectangle on its own: the bounding box of two readouts far apart is mostly pixels
    // that did not change, which a copy of it would send to the screen again.
    for (const forms::Rect& r : area_) BitBlt(target, r.x, r.y, r.w, r.h, dc_, r.x, r.y, SRCCOPY);
}

}  // namespace win32
