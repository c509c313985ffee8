/*
 * Reads the desktop's pixels, pointer and monitor rectangles through GDI. Single pixels and
 * rectangle copies are both limited to the cached monitor list, so a change of monitors shows in
 * them only after refreshMonitors() or monitors() has run. A copy goes from the screen into a DIB
 * section that is kept between calls and only grows, then row by row into the caller's image.
 */
#include "backends/win32/gdi_screen.h"

#include <algorithm>

namespace win32 {

namespace {

forms::Rect toRect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // TRUE keeps the enumeration going, so a monitor that gives no information is merely left out.
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    auto& areas = *reinterpret_cast<std::vector<forms::Rect>*>(list);
    const forms::Rect area = toRect(info.rcMonitor);
    if (info.dwFlags & MONITORINFOF_PRIMARY) areas.insert(areas.begin(), area);
    else areas.push_back(area);
    return TRUE;
}

std::vector<forms::Rect> enumerateMonitors() {
    std::vector<forms::Rect> areas;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&areas));
    // With no monitor listed, the whole virtual screen stands in as one, since an empty list would
    // make every read come back empty.
    if (areas.empty()) {
        const int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
        areas.push_back({x, y, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)});
    }
    return areas;
}

}  // namespace

GdiScreen::GdiScreen() : memory_(CreateCompatibleDC(nullptr)), monitors_(enumerateMonitors()) {}

GdiScreen::~GdiScreen() {
    // GDI does not delete a bitmap still selected into a DC, so the first one goes back in before
    // the DIB section is deleted.
    if (original_) SelectObject(memory_, original_);
    if (dib_) DeleteObject(dib_);
    if (memory_) DeleteDC(memory_);
}

forms::Point GdiScreen::cursorPos() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

void GdiScreen::refreshMonitors() { monitors_ = enumerateMonitors(); }

// The program asks once, at start-up: the answer is read anew.
std::vector<forms::Rect> GdiScreen::monitors() {
    refreshMonitors();
    return monitors_;
}

std::optional<forms::Colour> GdiScreen::pixel(forms::Point p) {
    if (std::none_of(monitors_.begin(), monitors_.end(), [p](const forms::Rect& m) { return m.contains(p); }))
        return std::nullopt;
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    if (c == CLR_INVALID) return std::nullopt;
    // A COLORREF has red in its low byte, whereas the words copy() writes have blue there.
    return c;
}

bool GdiScreen::reserve(int32_t w, int32_t h) {
    if (dib_ && w <= dibSize_.x && h <= dibSize_.y) return true;
    // Neither side ever shrinks: holding 100 x 20 and asked for 40 x 50, it makes 100 x 50.
    const forms::Point size{std::max(w, dibSize_.x), std::max(h, dibSize_.y)};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.x;
    info.bmiHeader.biHeight = -size.y;  // top-down, as the program's images are
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib) return false;
    const HGDIOBJ previous = SelectObject(memory_, dib);
    if (dib_) DeleteObject(dib_);
    else original_ = previous;
    dib_ = dib;
    bits_ = static_cast<uint32_t*>(bits);
    dibSize_ = size;
    return true;
}

void GdiScreen::copy(const forms::Rect& from, forms::Image& into) {
    into.resize(std::max(0, from.w), std::max(0, from.h));
    into.fill(0);
    if (from.empty() || !memory_ || !reserve(from.w, from.h)) return;
    // The screen DC reads what lies beyond the monitors as whatever the device gives there;
    // only the monitors' parts are read, and the rest stays black.
    HDC screen = GetDC(GetDesktopWindow());
    bool read = false;
    for (const forms::Rect& m : monitors_) {
        const forms::Rect on = from.intersected(m);
        if (on.empty()) continue;
        StretchBlt(memory_, on.x - from.x, on.y - from.y, on.w, on.h, screen, on.x, on.y, on.w, on.h, SRCCOPY);
        read = true;
    }
    ReleaseDC(GetDesktopWindow(), screen);
    if (!read) return;
    // GDI may batch its calls; the blits must be finished before the bits are read directly.
    GdiFlush();
    for (const forms::Rect& m : monitors_) {
        const forms::Rect on = from.intersected(m);
        for (int32_t y = on.y; y < on.bottom(); ++y) {
            // Rows are dibSize_.x apart, which may be wider than this copy. With from.x = -10 and
            // a monitor starting at 0, the first column read and written is 10.
            const uint32_t* src = bits_ + static_cast<size_t>(y - from.y) * static_cast<size_t>(dibSize_.x) + (on.x - from.x);
            uint32_t* dst = into.row(y - from.y) + (on.x - from.x);
            // GDI leaves the top byte without meaning, so it is replaced by full opacity.
            for (int32_t x = 0; x < on.w; ++x) dst[x] = 0xFF000000u | (src[x] & 0xFFFFFFu);
        }
    }
}

// The program's client pixels are 96-dpi pixels on every monitor: the window's scale carries
// the rest of the desktop's DPI.
forms::TwipsPerPixel GdiScreen::twipsPerPixel() { return {15.0f, 15.0f}; }

}  // namespace win32
