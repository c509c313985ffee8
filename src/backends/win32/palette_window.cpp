/*
 * Shows the palettes and the chosen palette's colours in two lists, with buttons, keys and
 * dragging to act on them. The window changes no palette itself: each user action becomes a
 * request to its owner, and what is on screen changes when the owner passes new content. The last
 * content shown is kept, and drawing, key handling and the read-only rules all work from that
 * copy. The native window is made at the first show; closing only hides it, so its place and lists
 * last until the object is destroyed.
 */
#include "backends/win32/palette_window.h"

#include <commctrl.h>


#include "backends/win32/win32_text.h"
#include "backends/win32/window_class.h"
#include "backends/win32/window_place.h"

namespace win32 {

namespace {

using platform::PaletteRequest;
using Kind = PaletteRequest::Kind;

constexpr wchar_t kClass[] = L"LentixPalettes";
// No sizing border: the controls are placed once, in make, and never laid out again.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
// The controls' numbers.
enum : int { kPalettes = 10, kColours = 11, kFirstButton = 20 };
// The buttons in order, each with what it asks and whether it acts on the palette.
struct ButtonOf {
    const wchar_t* caption;
    Kind kind;
    bool onPalette;
};
// A button's index is also its control number less kFirstButton and decides its place, so the
// palette's buttons must stay first.
constexpr ButtonOf kButtons[] = {
    {L"&New...", Kind::NewPalette, true},      {L"Re&name...", Kind::RenamePalette, true},
    {L"D&uplicate", Kind::DuplicatePalette, true}, {L"De&lete...", Kind::DeletePalette, true},
    {L"&Add Colour", Kind::AddColour, false},  {L"&Rename...", Kind::RenameColour, false},
    {L"&Copy", Kind::CopyColour, false},       {L"&Delete", Kind::DeleteColour, false},
    {L"&Export...", Kind::Export, false},      {L"&Import...", Kind::Import, false},
    {L"Set as Re&ference", Kind::SetReference, false},
};
constexpr int kButtonCount = static_cast<int>(sizeof kButtons / sizeof kButtons[0]);
// The layout at 96 dpi, in pixels, times the scale.
constexpr int kMargin = 10, kListW = 170, kColoursW = 260, kListH = 240, kButtonW = 84, kButtonH = 24, kItemH = 26;

COLORREF toColorref(forms::Colour c) { return RGB(forms::redOf(c), forms::greenOf(c), forms::blueOf(c)); }

}  // namespace

Win32PaletteWindow::~Win32PaletteWindow() {
    if (hwnd_) {
        // With the pointer cleared, the messages sent while the window is destroyed go to
        // DefWindowProcW, not to this half-destroyed object.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    // Deleted after the window, whose controls draw with it.
    if (font_) DeleteObject(font_);
}

// Called once, by the first show. scale_ must be set before the colour list is created, since that
// list asks for its row height during its creation.
void Win32PaletteWindow::make(int32_t scale) {
    registerWindowClass({kClass, windowProc, CS_DBLCLKS, true});
    scale_ = scale;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW face = metrics.lfMessageFont;
    // The system's message font at 96 dpi, times the main window's scale.
    face.lfHeight = -12 * scale;
    font_ = CreateFontIndirectW(&face);
    // The size given here is provisional; the end of this function sets the one that fits the
    // controls.
    hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClass, L"Palettes", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100,
                            nullptr, nullptr, GetModuleHandleW(nullptr), this);
    const auto child = [&](const wchar_t* type, const wchar_t* text, DWORD style, int id, int x, int y, int w, int h) {
        HWND c = CreateWindowExW(0, type, text, WS_CHILD | WS_VISIBLE | style, x * scale, y * scale, w * scale,
                                 h * scale, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return c;
    };
    const int top = kMargin + 18, right = kMargin + kListW + kMargin;
    child(L"STATIC", L"Palettes", SS_NOPREFIX, 1, kMargin, kMargin, kListW, 16);
    child(L"STATIC", L"Colours", SS_NOPREFIX, 2, right, kMargin, kColoursW, 16);
    palettes_ = child(L"LISTBOX", L"", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                      kPalettes, kMargin, top, kListW, kListH);
    colours_ = child(L"LISTBOX", L"",
                     WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED |
                         LBS_HASSTRINGS | LBS_WANTKEYBOARDINPUT,
                     kColours, right, top, kColoursW, kListH);
    // The list then reports drags to its parent through a message whose number is known only at
    // run time, hence the registration.
    MakeDragList(colours_);
    dragMessage_ = RegisterWindowMessageW(DRAGLISTMSGSTRING);
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonOf& b = kButtons[i];
        // The 4 is the count of palette buttons ahead of the colours' ones. Those stand two to a
        // row, these three: Export has i = 8, so n = 4, which is the second column of the second
        // row.
        const int n = b.onPalette ? i : i - 4;
        const int x = b.onPalette ? kMargin + (n % 2) * (kButtonW + 2) : right + (n % 3) * (kButtonW + 2);
        const int y = top + kListH + 8 + (n / (b.onPalette ? 2 : 3)) * (kButtonH + 4);
        child(L"BUTTON", b.caption, WS_TABSTOP | BS_PUSHBUTTON, kFirstButton + i, x, y, kButtonW, kButtonH);
    }
    // The client area is 460 x 370 at scale 1 and 920 x 740 at scale 2; the frame is then added
    // around it.
    RECT r{0, 0, (right + kColoursW + kMargin) * scale, (top + kListH + 8 + 3 * (kButtonH + 4) + kMargin) * scale};
    AdjustWindowRectEx(&r, kStyle, FALSE, WS_EX_CONTROLPARENT);
    SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32PaletteWindow::showContent(const platform::PaletteWindowContent& content) {
    // While this is set, WM_COMMAND ignores the lists' and buttons' notifications, so that filling
    // the lists is not taken for a choice by the user.
    updating_ = true;
    // Refilled only on a change, which keeps the list's scroll position otherwise.
    if (content.palettes != shown_.palettes) {
        SendMessageW(palettes_, LB_RESETCONTENT, 0, 0);
        for (const std::string& name : content.palettes)
            SendMessageW(palettes_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(name).c_str()));
    }
    SendMessageW(palettes_, LB_SETCURSEL, content.chosen, 0);
    if (content.colours != shown_.colours) {
        SendMessageW(colours_, WM_SETREDRAW, FALSE, 0);
        SendMessageW(colours_, LB_RESETCONTENT, 0, 0);
        for (const auto& c : content.colours)
            SendMessageW(colours_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(c.name).c_str()));
        SendMessageW(colours_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(colours_, nullptr, TRUE);
    }
    // An index of -1 clears the selection.
    SendMessageW(colours_, LB_SETCURSEL, content.selected ? static_cast<WPARAM>(*content.selected) : WPARAM(-1), 0);
    const bool editable = !content.readOnly, any = content.selected.has_value();
    // A read-only palette can still be duplicated and exported, and its colours copied; what would
    // change it is disabled. Buttons that act on one colour also need a selection.
    for (int i = 0; i < kButtonCount; ++i) {
        const Kind k = kButtons[i].kind;
        bool on = true;
        if (k == Kind::RenamePalette || k == Kind::DeletePalette || k == Kind::AddColour) on = editable;
        if (k == Kind::RenameColour || k == Kind::DeleteColour) on = editable && any;
        if (k == Kind::CopyColour || k == Kind::SetReference) on = any;
        EnableWindow(GetDlgItem(hwnd_, kFirstButton + i), on);
        if (k == Kind::SetReference) ShowWindow(GetDlgItem(hwnd_, kFirstButton + i), content.offersReference ? SW_SHOWNA : SW_HIDE);
    }
    // Stored last, as the comparisons above need the former content. The rows repainted later draw
    // from this copy.
    shown_ = content;
    updating_ = false;
}

void Win32PaletteWindow::show(const platform::PaletteWindowContent& content, std::optional<forms::Point> at,
                              int32_t scale) {
    // The scale counts only here, when the window is made; later calls reuse the window as it is.
    if (!hwnd_) make(scale);
    showContent(content);
    // A visible window only gets the new content: it is neither moved nor brought to the front, so
    // an update does not take the keyboard from another window.
    if (IsWindowVisible(hwnd_)) return;
    if (at) placeOnMonitor(hwnd_, *at, 0);
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
}

void Win32PaletteWindow::hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

// The outer top left corner in screen pixels, also while the window is hidden; nothing before the
// first show.
std::optional<forms::Point> Win32PaletteWindow::place() {
    if (!hwnd_) return std::nullopt;
    RECT r;
    GetWindowRect(hwnd_, &r);
    return forms::Point{r.left, r.top};
}

bool Win32PaletteWindow::handleDialogMessage(MSG& msg) {
    // Messages for other windows must be left alone, or the message loop would skip dispatching
    // them.
    if (!hwnd_ || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd))) return false;
    return IsDialogMessageW(hwnd_, &msg) != FALSE;
}

void Win32PaletteWindow::ask(Kind kind, size_t index, size_t to) {
    if (onRequest) onRequest({kind, index, to});
}

void Win32PaletteWindow::closeByUser() {
    ShowWindow(hwnd_, SW_HIDE);
    if (onClosed) onClosed();
}

LRESULT CALLBACK Win32PaletteWindow::windowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
    auto* self = reinterpret_cast<Win32PaletteWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // hwnd_ is set only once CreateWindowExW returns, so the messages sent during creation get the
    // default handling and never reach `handle`.
    if (!self || !self->hwnd_) return DefWindowProcW(hwnd, message, wp, lp);
    return self->handle(message, wp, lp);
}

LRESULT Win32PaletteWindow::handle(UINT message, WPARAM wp, LPARAM lp) {
    // The registered number is not a constant, so it cannot be a case below. Zero means the
    // registration failed, and would otherwise match WM_NULL.
    if (message == dragMessage_ && dragMessage_ != 0) {
        // The drag list: the colour under the press, then where the drop lands.
        const auto* drag = reinterpret_cast<DRAGLISTINFO*>(lp);
        const int at = LBItemFromPt(drag->hWnd, drag->ptCursor, TRUE);
        switch (drag->uNotification) {
            case DL_BEGINDRAG:
                // Holds the dragged row until the drop. A read-only palette or a press outside the
                // rows gives -1, which refuses the drag.
                dragFrom_ = shown_.readOnly ? -1 : at;
                return dragFrom_ >= 0;
            case DL_DRAGGING: return dragFrom_ >= 0 ? DL_MOVECURSOR : DL_STOPCURSOR;
            case DL_DROPPED:
                // A drop outside the rows or on the starting row asks for nothing. Dragging row 0
                // onto row 2 asks to move 0 to 2; the list itself is not rearranged here.
                if (dragFrom_ >= 0 && at >= 0 && at != dragFrom_)
                    ask(Kind::MoveColour, static_cast<size_t>(dragFrom_), static_cast<size_t>(at));
                dragFrom_ = -1;
                return 0;
            default: dragFrom_ = -1; return 0;
        }
    }
    switch (message) {
        case WM_CLOSE: closeByUser(); return 0;
        case WM_ERASEBKGND: {
            // The class has no brush: the window's face is the dialogs' own colour.
            RECT all;
            GetClientRect(hwnd_, &all);
            FillRect(reinterpret_cast<HDC>(wp), &all, GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case WM_CTLCOLORSTATIC:
            SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        case WM_MEASUREITEM:
            // Sent while the colour list is being created, before colours_ is assigned, so the
            // sender is not compared with it.
            reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = static_cast<UINT>(kItemH * scale_);
            return TRUE;
        case WM_DRAWITEM: {
            const auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
            // An empty list that has the focus sends -1. A row beyond the kept colours, possible
            // while the list is being refilled, is skipped too.
            if (d->hwndItem != colours_ || d->itemID == UINT(-1) || d->itemID >= shown_.colours.size()) return TRUE;
            const auto& c = shown_.colours[d->itemID];
            const bool selected = d->itemState & ODS_SELECTED;
            FillRect(d->hDC, &d->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
            // 20 pixels square at scale 1: from 3 to 23 across, and the row's 26 less 3 above and
            // below.
            RECT swatch{d->rcItem.left + 3 * scale_, d->rcItem.top + 3 * scale_, d->rcItem.left + 23 * scale_,
                        d->rcItem.bottom - 3 * scale_};
            HBRUSH brush = CreateSolidBrush(toColorref(c.colour));
            FillRect(d->hDC, &swatch, brush);
            DeleteObject(brush);
            FrameRect(d->hDC, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));
            RECT text = d->rcItem;
            text.left = swatch.right + 6 * scale_;
            SetBkMode(d->hDC, TRANSPARENT);
            SetTextColor(d->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            // DT_NOPREFIX: the names are outside text, an & among them shown as it is.
            DrawTextW(d->hDC, wide(c.name).c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            // DrawFocusRect inverts pixels, so it comes after the fill that repaints the whole
            // row; drawn twice over, it would vanish.
            if (d->itemState & ODS_FOCUS) DrawFocusRect(d->hDC, &d->rcItem);
            return TRUE;
        }
        case WM_VKEYTOITEM: {
            // The colours' keys: Ctrl+Up and Ctrl+Down move, Delete deletes, F2 renames, Ctrl+C copies.
            if (reinterpret_cast<HWND>(lp) != colours_ || !shown_.selected) return -1;
            const size_t at = *shown_.selected;
            const bool ctrl = GetKeyState(VK_CONTROL) < 0;
            const WORD key = LOWORD(wp);
            if (ctrl && key == 'C') {
                ask(Kind::CopyColour, at);
                return -2;
            }
            // Copying changes nothing, so it is handled above this check; the keys below would
            // change the palette.
            if (shown_.readOnly) return -1;
            if (ctrl && key == VK_UP) {
                if (at > 0) ask(Kind::MoveColour, at, at - 1);
                return -2;
            }
            if (ctrl && key == VK_DOWN) {
                // At the last row, as at the first for Ctrl+Up, the key is used up without a
                // request, so the selection does not move either.
                if (at + 1 < shown_.colours.size()) ask(Kind::MoveColour, at, at + 1);
                return -2;
            }
            if (key == VK_DELETE) {
                ask(Kind::DeleteColour, at);
                return -2;
            }
            if (key == VK_F2) {
                ask(Kind::RenameColour, at);
                return -2;
            }
            return -1;
        }
        case WM_COMMAND: {
            const int id = LOWORD(wp), code = HIWORD(wp);
            // IsDialogMessageW turns Escape into this command. It stands before the check of
            // updating_, so closing is not held back by it.
            if (id == IDCANCEL) {
                closeByUser();
                return 0;
            }
            if (updating_) return 0;
            const auto row = [](HWND list) { return SendMessageW(list, LB_GETCURSEL, 0, 0); };
            if (id == kPalettes && code == LBN_SELCHANGE && row(palettes_) >= 0)
                ask(Kind::Choose, static_cast<size_t>(row(palettes_)));
            else if (id == kColours && code == LBN_SELCHANGE && row(colours_) >= 0)
                ask(Kind::Select, static_cast<size_t>(row(colours_)));
            else if (id == kColours && code == LBN_DBLCLK && row(colours_) >= 0 && !shown_.readOnly)
                ask(Kind::RenameColour, static_cast<size_t>(row(colours_)));
            else if (id >= kFirstButton && id < kFirstButton + kButtonCount && code == BN_CLICKED) {
                const ButtonOf& b = kButtons[id - kFirstButton];
                // Add Colour, Export and Import work with no colour selected; their index is then
                // 0.
                ask(b.kind, b.onPalette ? shown_.chosen : shown_.selected.value_or(0));
            }
            return 0;
        }
        default: break;
    }
    return DefWindowProcW(hwnd_, message, wp, lp);
}

}  // namespace win32
