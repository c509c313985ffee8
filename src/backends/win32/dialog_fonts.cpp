// Implements: [x] face, points, bold  [x] fallback face  [x] narrowed to fit
#include "backends/win32/dialog_fonts.h"

#include <algorithm>
#include <unordered_map>

#include "backends/win32/win32_text.h"
#include "forms/dialog_layout.h"
#include "forms/form_paint.h"

namespace win32 {

TEXTMETRICW textMetrics(HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return metrics;
}

namespace {

int CALLBACK noteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool systemHas(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    if (face.size() >= LF_FACESIZE) return false;
    face.copy(wanted.lfFaceName, face.size());
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

std::wstring messageFace() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return L"Tahoma";
    return metrics.lfMessageFont.lfFaceName;
}

struct ScreenDc {
    HDC dc = GetDC(nullptr);
    ~ScreenDc() { ReleaseDC(nullptr, dc); }
};

}  // namespace

std::wstring DialogFonts::faceFor(const std::string& name) {
    static std::unordered_map<std::string, std::wstring> faces;
    if (const auto known = faces.find(name); known != faces.end()) return known->second;
    const std::wstring own = wide(name);
    return faces[name] = systemHas(own) ? own : messageFace();
}

DialogFonts::~DialogFonts() {
    for (const auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT DialogFonts::make(const forms::Font& font, int32_t scale, int stretch) {
    const Key key{font.name, font.size, font.bold, scale, stretch};
    if (const auto made = fonts_.find(key); made != fonts_.end()) return made->second;
    ScreenDc screen;
    LOGFONTW lf{};
    // The dialog was laid out for its fonts at 96 dpi; its scale enlarges both alike.
    lf.lfHeight = -forms::fontPixels(font, scale);
    lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = faceFor(font.name);
    face.copy(lf.lfFaceName, std::min<size_t>(face.size(), LF_FACESIZE - 1));
    if (stretch != 100) {
        // A width of its own scales every glyph across: the average width of the font at
        // its natural width, narrowed.
        TEXTMETRICW metrics{};
        HGDIOBJ old = SelectObject(screen.dc, make(font, scale, 100));
        GetTextMetricsW(screen.dc, &metrics);
        SelectObject(screen.dc, old);
        lf.lfWidth = std::max(1L, metrics.tmAveCharWidth * stretch / 100);
    }
    HFONT made = CreateFontIndirectW(&lf);
    fonts_.emplace(key, made);
    return made;
}

HFONT DialogFonts::fitted(const forms::Font& font, int32_t scale, const std::wstring& text, SIZE size, UINT format) {
    ScreenDc screen;
    return make(font, scale, forms::fittedStretch([&](int32_t stretch) {
        HGDIOBJ old = SelectObject(screen.dc, make(font, scale, stretch));
        RECT need{0, 0, size.cx, 0};
        DrawTextW(screen.dc, text.c_str(), static_cast<int>(text.size()), &need, format | DT_CALCRECT);
        SelectObject(screen.dc, old);
        return need.right <= size.cx && need.bottom <= size.cy;
    }));
}

}  // namespace win32
