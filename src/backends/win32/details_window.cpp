/*
 * Runs a top-level window that shows two colour swatches and a column of name, value and button
 * lines. The first show builds the window through make; each show then passes its content to
 * showContent, which has makeLines rebuild the controls when the number of lines differs and
 * otherwise sets only the texts that changed. User input comes back as window messages through
 * windowProc to handle, which turns a control's number into a line index and calls onButton,
 * onDoubleClick or onClosed. A null hwnd_ means the window has not been made yet, and the public
 * methods test for it.
 */
#include "backends/win32/details_window.h"


#include "backends/win32/win32_text.h"
#include "backends/win32/window_class.h"
#include "backends/win32/window_place.h"

namespace win32 {

namespace {

constexpr wchar_t kClass[] = L"LentixColourDetails";
// The controls' numbers: the swatches, then three for each line (name, value, button).
constexpr int kFirstLine = 100;
// The layout at 96 dpi, in pixels, times the scale.
constexpr int kMargin = 10, kRow = 22, kSwatchW = 48, kSwatchH = 24, kNameW = 150, kValueW = 200, kButtonW = 64;

COLORREF toColorref(forms::Colour c) { return RGB(forms::redOf(c), forms::greenOf(c), forms::blueOf(c)); }

}  // namespace

// The user data is cleared first, so the messages DestroyWindow sends go to the default procedure
// and not to an object being destroyed. The child controls go with their parent, and the font and
// brushes they use are deleted only after them.
Win32DetailsWindow::~Win32DetailsWindow() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    if (font_) DeleteObject(font_);
    for (HBRUSH b : brushes_) DeleteObject(b);
}

// Runs once, from the first show. The scale given then is kept in scale_, and makeLines uses it
// for every later layout.
void Win32DetailsWindow::make(int32_t scale) {
    registerWindowClass({kClass, windowProc, CS_DBLCLKS, true});
    scale_ = scale;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW face = metrics.lfMessageFont;
    // The system's message font at 96 dpi, times the main window's scale.
    face.lfHeight = -12 * scale;
    font_ = CreateFontIndirectW(&face);
    // Made without WS_VISIBLE, so nothing appears before show. The 100 by 100 size is provisional,
    // as makeLines sizes the window to its lines. The last argument hands this object to
    // windowProc.
    hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClass, L"Colour Details", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                            CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    const auto child = [&](const wchar_t* type, DWORD style, int id, int x, int y, int w, int h) {
        HWND c = CreateWindowExW(0, type, L"", WS_CHILD | WS_VISIBLE | style, x * scale, y * scale, w * scale, h * scale,
                                 hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return c;
    };
    colour_ = child(L"STATIC", SS_SUNKEN, 1, kMargin, kMargin, kSwatchW, kSwatchH);
    reference_ = child(L"STATIC", SS_SUNKEN, 2, kMargin + kSwatchW + 8, kMargin, kSwatchW, kSwatchH);
    SetWindowTextW(child(L"STATIC", 0, 3, kMargin, kMargin + kSwatchH + 2, kSwatchW + 8, 16), L"Colour");
    SetWindowTextW(child(L"STATIC", 0, 4, kMargin + kSwatchW + 8, kMargin + kSwatchH + 2, kSwatchW + 20, 16), L"Reference");
}

// Replaces all the lines' controls. Line i gets the numbers 100 + 3i to 102 + 3i, which handle
// decodes again, so the two must change together. At scale 1 the first line lies at y = 10 + 24 +
// 24 = 58 and the third at 102.
void Win32DetailsWindow::makeLines(const std::vector<platform::DetailsLine>& lines) {
    for (const Line& l : lines_)
        for (HWND w : {l.name, l.value, l.button}) DestroyWindow(w);
    lines_.clear();
    const int top = kMargin + kSwatchH + 24;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int y = top + static_cast<int>(i) * kRow, id = kFirstLine + 3 * static_cast<int>(i);
        const auto child = [&](const wchar_t* type, DWORD style, int n, int x, int dy, int w, int h) {
            HWND c = CreateWindowExW(0, type, L"", WS_CHILD | style, x * scale_, (y + dy) * scale_, w * scale_, h * scale_,
                                     hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id + n)),
                                     GetModuleHandleW(nullptr), nullptr);
            SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
            return c;
        };
        // SS_NOPREFIX: the values are outside text, an & among them shown as it is.
        lines_.push_back({child(L"STATIC", WS_VISIBLE | SS_NOPREFIX, 0, kMargin, 3, kNameW, 16),
                          child(L"STATIC", WS_VISIBLE | SS_NOPREFIX | SS_NOTIFY, 1, kMargin + kNameW, 3, kValueW, 16),
                          child(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 2, kMargin + kNameW + kValueW, 0, kButtonW, 21),
                          {"\n", "", ""}});
    }
    // The client area wanted: at scale 1 with five lines, 434 wide and 58 + 110 + 10 = 178 high.
    // AdjustWindowRectEx grows it by caption and borders, so its styles must match those in make.
    RECT r{0, 0, (2 * kMargin + kNameW + kValueW + kButtonW) * scale_,
           (top + static_cast<int>(lines.size()) * kRow + kMargin) * scale_};
    AdjustWindowRectEx(&r, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_CONTROLPARENT);
    SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32DetailsWindow::showContent(const platform::DetailsContent& content) {
    // After this both lists have the same length, which the indexing below relies on.
    if (content.lines.size() != lines_.size()) makeLines(content.lines);
    // Without a colour the swatch takes the window's own face colour.
    const COLORREF colour = content.colour ? toColorref(*content.colour) : GetSysColor(COLOR_BTNFACE);
    const COLORREF reference = toColorref(content.reference);
    // The new colours are stored before the repaint, since WM_CTLCOLORSTATIC reads them from these
    // fields.
    if (colour != colourShown_ || reference != referenceShown_) {
        colourShown_ = colour;
        referenceShown_ = reference;
        InvalidateRect(colour_, nullptr, TRUE);
        InvalidateRect(reference_, nullptr, TRUE);
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        const platform::DetailsLine& now = content.lines[i];
        Line& l = lines_[i];
        // makeLines leaves a lone line break in a new line's shown record, so its first real
        // content differs and is set.
        if (now == l.shown) continue;
        SetWindowTextW(l.name, wide(now.name).c_str());
        SetWindowTextW(l.value, wide(now.value).c_str());
        SetWindowTextW(l.button, wide(now.button).c_str());
        // A line without button text has its button hidden, which also takes it out of the Tab
        // order.
        ShowWindow(l.button, now.button.empty() ? SW_HIDE : SW_SHOWNA);
        l.shown = now;
    }
}

void Win32DetailsWindow::show(const platform::DetailsContent& content, std::optional<forms::Point> at, int32_t scale) {
    if (!hwnd_) make(scale);
    showContent(content);
    // A visible window stays where the user has put it; the place given counts only when it is
    // about to appear.
    if (IsWindowVisible(hwnd_)) return;
    if (at) placeOnMonitor(hwnd_, *at, SWP_NOACTIVATE);
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
}

void Win32DetailsWindow::hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

// A hidden window still reports its last place; there is none before the first show.
std::optional<forms::Point> Win32DetailsWindow::place() {
    if (!hwnd_) return std::nullopt;
    RECT r;
    GetWindowRect(hwnd_, &r);
    return forms::Point{r.left, r.top};
}

// IsDialogMessageW dispatches what it handles itself, so after true the loop must not dispatch the
// message again.
bool Win32DetailsWindow::handleDialogMessage(MSG& msg) {
    if (!hwnd_ || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd))) return false;
    return IsDialogMessageW(hwnd_, &msg) != FALSE;
}

// Unlike hide, this tells the program through onClosed. The window is only hidden, so its lines
// and place remain for the next show.
void Win32DetailsWindow::closeByUser() {
    ShowWindow(hwnd_, SW_HIDE);
    if (onClosed) onClosed();
}

// The brush stays owned by this object. With nine kept, the oldest is deleted before the new one
// is added.
HBRUSH Win32DetailsWindow::brush(COLORREF colour) {
    // A few colours a second while the pointer moves: the brushes of the last ones are kept.
    if (brushes_.size() > 8) {
        DeleteObject(brushes_.front());
        brushes_.erase(brushes_.begin());
    }
    brushes_.push_back(CreateSolidBrush(colour));
    return brushes_.back();
}

LRESULT CALLBACK Win32DetailsWindow::windowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
    auto* self = reinterpret_cast<Win32DetailsWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // hwnd_ is still null until CreateWindowExW returns in make, so messages sent during creation
    // get the default handling.
    if (!self || !self->hwnd_) return DefWindowProcW(hwnd, message, wp, lp);
    return self->handle(message, wp, lp);
}

LRESULT Win32DetailsWindow::handle(UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_CLOSE: closeByUser(); return 0;
        case WM_ERASEBKGND: {
            // The class has no brush: the window's face is the dialogs' own colour.
            RECT all;
            GetClientRect(hwnd_, &all);
            FillRect(reinterpret_cast<HDC>(wp), &all, GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case WM_CTLCOLORSTATIC: {
            const auto control = reinterpret_cast<HWND>(lp);
            if (control == colour_ || control == reference_)
                return reinterpret_cast<LRESULT>(brush(control == colour_ ? colourShown_ : referenceShown_));
            SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_COMMAND: {
            // The swatches' numbers 1 and 2 equal IDOK and IDCANCEL. Lacking SS_NOTIFY, they send
            // no clicks that would be taken for those keys.
            const int id = LOWORD(wp);
            // The dialog keyboard: Escape, and Enter on the focused button.
            if (id == IDCANCEL) {
                closeByUser();
                return 0;
            }
            if (id == IDOK) {
                const HWND focused = GetFocus();
                for (size_t i = 0; i < lines_.size(); ++i)
                    if (lines_[i].button == focused && onButton) onButton(i);
                return 0;
            }
            if (id < kFirstLine) break;
            const size_t line = static_cast<size_t>(id - kFirstLine) / 3;
            const int part = (id - kFirstLine) % 3;
            if (line >= lines_.size()) break;
            if (part == 2 && HIWORD(wp) == BN_CLICKED && onButton) onButton(line);
            if (part == 1 && HIWORD(wp) == STN_DBLCLK && onDoubleClick) onDoubleClick(line);
            return 0;
        }
    }
    return DefWindowProcW(hwnd_, message, wp, lp);
}

}  // namespace win32
