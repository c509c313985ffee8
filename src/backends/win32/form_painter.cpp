// Implements: [x] surface  [x] labels  [x] picture boxes  [x] partial repaint
#include "backends/win32/form_painter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "backends/win32/win32_text.h"

namespace win32 {

namespace {

bool intersects(const forms::Rect& r, const std::vector<forms::Rect>& area) {
    return std::any_of(area.begin(), area.end(), [&r](const forms::Rect& a) { return !r.intersected(a).empty(); });
}

RECT toRECT(const forms::Rect& r) { return {r.x, r.y, r.right(), r.bottom()}; }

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

std::vector<forms::Rect> rectsOf(HRGN region) {
    const DWORD size = GetRegionData(region, 0, nullptr);
    if (size == 0) return {};
    std::vector<uint8_t> buffer(size);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    if (GetRegionData(region, size, data) == 0) return {};
    const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
    std::vector<forms::Rect> out;
    out.reserve(data->rdh.nCount);
    for (DWORD i = 0; i < data->rdh.nCount; ++i)
        out.push_back({rects[i].left, rects[i].top, rects[i].right - rects[i].left, rects[i].bottom - rects[i].top});
    return out;
}

FormPainter::FormPainter() : dc_(CreateCompatibleDC(nullptr)) {
    assert(dc_ && "no memory device context for the window's back buffer");
    SetBkMode(dc_, TRANSPARENT);
}

FormPainter::~FormPainter() {
    if (bitmap_) DeleteObject(SelectObject(dc_, oldBitmap_));
    DeleteDC(dc_);
    for (const auto& [key, font] : fonts_) DeleteObject(font);
}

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
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap_) return;
    bits_ = static_cast<uint32_t*>(bits);
    oldBitmap_ = SelectObject(dc_, bitmap_);
}

void FormPainter::copyImage(const forms::Image& from, forms::Point at, const forms::Rect& clip) {
    const forms::Rect r = forms::Rect{at.x, at.y, from.width(), from.height()}.intersected(clip).intersected({0, 0, width_, height_});
    for (int32_t y = r.y; y < r.bottom(); ++y)
        std::memcpy(bits_ + static_cast<size_t>(y) * width_ + r.x, from.row(y - at.y) + (r.x - at.x), static_cast<size_t>(r.w) * 4);
}

void FormPainter::fillRect(const forms::Rect& r, forms::Colour c) {
    const RECT rect = toRECT(r);
    HBRUSH brush = CreateSolidBrush(colourRef(c));
    FillRect(dc_, &rect, brush);
    DeleteObject(brush);
}

HFONT FormPainter::fontOf(const forms::Font& font) {
    const auto key = std::make_tuple(font.name, font.size, font.bold);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    // Points at the screen's DPI; a negative height asks for the character height.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const int height = font.size > 0 ? -static_cast<int>(std::lround(font.size * static_cast<float>(dpi) / 72.0f)) : 0;
    HFONT made = CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                             wide(font.name).c_str());
    fonts_.emplace(key, made);
    return made;
}

void FormPainter::paintLabel(const forms::Label& label, const forms::Rect& r) {
    if (label.backStyle() == 1) fillRect(r, label.backColour());
    if (label.caption().empty()) return;
    const std::wstring text = wide(label.caption());
    const UINT flags = alignmentOf(label.alignment()) | DT_WORDBREAK | DT_NOPREFIX;
    SelectObject(dc_, fontOf(label.font()));
    SetTextColor(dc_, colourRef(label.foreColour()));
    RECT box = toRECT(r);
    if (label.alignment() == forms::Alignment::Center) {
        // Centred text lies in the middle of the label both ways, its overflow cut on both.
        RECT measured = box;
        DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &measured, flags | DT_CALCRECT);
        const LONG offset = (r.h - (measured.bottom - measured.top)) / 2;
        box.top += offset;
        box.bottom += offset;
    }
    // The text never spills out of its label.
    const int saved = SaveDC(dc_);
    IntersectClipRect(dc_, r.x, r.y, r.right(), r.bottom());
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &box, flags | DT_NOCLIP);
    RestoreDC(dc_, saved);
}

void FormPainter::paintPictureBox(const forms::PictureBox& box, const forms::Rect& r, const std::vector<forms::Rect>& area) {
    // Copied straight into the buffer's pixels, after whatever GDI still has to draw there.
    GdiFlush();
    for (const forms::Rect& a : area) {
        const forms::Rect clip = r.intersected(a);
        if (clip.empty()) continue;
        if (box.autoRedraw()) {
            copyImage(box.image(), {r.x + box.imageArea().x, r.y + box.imageArea().y}, clip);
            continue;
        }
        const forms::Rect fill = clip.intersected({0, 0, width_, height_});
        const uint32_t pixel = forms::toPixel(box.backColour());
        for (int32_t y = fill.y; y < fill.bottom(); ++y)
            std::fill_n(bits_ + static_cast<size_t>(y) * width_ + fill.x, fill.w, pixel);
        if (box.picture()) copyImage(*box.picture(), {r.x, r.y}, clip);
    }
}

void FormPainter::paint(HDC target, const forms::Form& form, HRGN area) {
    const forms::Image& surface = form.surface();
    fit(surface.width(), surface.height());
    if (!bits_) return;
    const std::vector<forms::Rect> rects = rectsOf(area);
    if (rects.empty()) return;
    GdiFlush();
    for (const forms::Rect& a : rects) copyImage(surface, {0, 0}, a);
    SelectClipRgn(dc_, area);
    for (const forms::ControlKind kind : {forms::ControlKind::Label, forms::ControlKind::PictureBox}) {
        for (const forms::Control* c : form.controls()) {
            if (c->kind() != kind || !c->visible()) continue;
            const forms::Rect r = c->pixelRect();
            if (!intersects(r, rects)) continue;
            if (kind == forms::ControlKind::Label)
                paintLabel(static_cast<const forms::Label&>(*c), r);
            else
                paintPictureBox(static_cast<const forms::PictureBox&>(*c), r, rects);
        }
    }
    SelectClipRgn(dc_, nullptr);
    GdiFlush();
    RECT bounds;
    GetRgnBox(area, &bounds);
    BitBlt(target, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, dc_, bounds.left,
           bounds.top, SRCCOPY);
}

}  // namespace win32
