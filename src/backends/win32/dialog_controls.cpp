// Implements: [x] labels  [x] picture boxes  [x] frames  [x] lines  [x] command buttons
//             [x] drive, folder and file lists  [x] Tab order  [x] the dialog's scale
#include "backends/win32/dialog_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>

#include "backends/win32/win32_text.h"
#include "forms/dialog_controls.h"
#include "forms/dialog_layout.h"
#include "forms/file_lists.h"

namespace win32 {

namespace {

// The drop-down list of a drive box, in entries of its field's height.
constexpr int kDroppedEntries = 8;

// Where the control's parent window lies in the dialog's device pixels: the dialog itself,
// or the group box of its frame.
POINT originOf(const forms::Control& c) {
    const forms::Point o = forms::containerOrigin(c);
    const forms::Rect d = c.form().toDevice({o.x, o.y, 0, 0});
    return {d.x, d.y};
}

// The control's place in its parent window, in device pixels.
RECT placeOf(const forms::Control& c) {
    const forms::Rect r = c.form().toDevice(forms::placeInContainer(c));
    return {r.x, r.y, r.right(), r.bottom()};
}

int penStyleOf(forms::LineStyle s) {
    switch (s) {
        case forms::LineStyle::Dash: return PS_DASH;
        case forms::LineStyle::Dot: return PS_DOT;
        case forms::LineStyle::DashDot: return PS_DASHDOT;
        case forms::LineStyle::Solid: break;
    }
    return PS_SOLID;
}

// A line's pen: one device pixel wide at scale 1, as the system's dotted and dashed lines
// are; wider, a pen of that width with the same pattern, which only a geometric pen has.
HPEN linePen(const forms::Line& line, int32_t scale) {
    if (scale == 1) return CreatePen(penStyleOf(line.style()), 1, line.colour());
    const LOGBRUSH brush{BS_SOLID, line.colour(), 0};
    return ExtCreatePen(PS_GEOMETRIC | penStyleOf(line.style()) | PS_ENDCAP_FLAT, static_cast<DWORD>(scale), &brush, 0, nullptr);
}

// The static text style of a label.
DWORD labelStyle(forms::Alignment a, bool wrap) {
    switch (a) {
        case forms::Alignment::Center: return SS_CENTER;
        case forms::Alignment::Right: return SS_RIGHT;
        case forms::Alignment::Left: break;
    }
    return wrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

UINT labelFormat(forms::Alignment a, bool wrap) {
    UINT format = DT_NOPREFIX | DT_EXPANDTABS | (wrap ? DT_WORDBREAK : 0);
    if (a == forms::Alignment::Center) format |= DT_CENTER | DT_WORDBREAK;
    if (a == forms::Alignment::Right) format |= DT_RIGHT | DT_WORDBREAK;
    return format;
}

int lineSpacing(HFONT font) {
    const TEXTMETRICW metrics = textMetrics(font);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

std::wstring windowText(HWND w) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
    return text;
}

void setText(HWND w, const std::string& text) {
    const std::wstring now = wide(text);
    if (windowText(w) != now) SetWindowTextW(w, now.c_str());
}

// A control given its font again lays itself out and paints again: only on a change.
void setFont(HWND w, HFONT font) {
    if (reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)) != font)
        SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void setStyleBits(HWND w, DWORD mask, DWORD bits) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(w, GWL_STYLE));
    if ((style & mask) == bits) return;
    SetWindowLongPtrW(w, GWL_STYLE, static_cast<LONG_PTR>((style & ~mask) | bits));
    InvalidateRect(w, nullptr, TRUE);
}

// The controls of a frame lie in its group box, which passes on what they tell their
// parent, paints the frame's colour under them and draws the frame's lines.
LRESULT CALLBACK groupBox(HWND box, UINT message, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    auto& controls = *reinterpret_cast<DialogControls*>(ref);
    switch (message) {
        case WM_COMMAND:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX: return SendMessageW(GetAncestor(box, GA_ROOT), message, wp, lp);
        case WM_ERASEBKGND: {
            RECT all;
            GetClientRect(box, &all);
            controls.paintBackground(reinterpret_cast<HDC>(wp), all, controls.frameOf(box));
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(box, &ps);
            DefSubclassProc(box, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
            controls.paintLines(dc, controls.frameOf(box));
            EndPaint(box, &ps);
            return 0;
        }
    }
    return DefSubclassProc(box, message, wp, lp);
}

}  // namespace

COLORREF dialogColour(forms::Colour c) { return c == forms::kButtonFace ? GetSysColor(COLOR_BTNFACE) : c; }

DialogControls::DialogControls(HWND dialog, forms::Form& form) : dialog_(dialog), form_(form), scale_(form.scale()) {
    int id = 100;
    for (forms::Control* c : form.controls()) {
        const HWND parent = c->container() ? windows_.at(c->container()) : dialog;
        controls_.push_back(c);
        if (HWND w = make(*c, parent, id++)) {
            windows_.emplace(c, w);
            byWindow_.emplace(w, c);
        }
        update(*c);
    }
}

DialogControls::~DialogControls() {
    for (forms::Control* c : controls_)
        if (c->kind() == forms::ControlKind::Frame) RemoveWindowSubclass(windows_.at(c), groupBox, 0);
    for (const auto& [colour, b] : brushes_) DeleteObject(b);
}

HWND DialogControls::make(forms::Control& c, HWND parent, int id) {
    const wchar_t* type = L"STATIC";
    DWORD style = WS_CHILD | (c.visible() ? WS_VISIBLE : 0);
    DWORD extended = 0;
    // Each control that takes the focus is a group of its own: the arrows stay inside it.
    const DWORD focusable = WS_TABSTOP | WS_GROUP;
    switch (c.kind()) {
        case forms::ControlKind::Line: return nullptr;
        case forms::ControlKind::Label: style |= SS_NOPREFIX | SS_LEFT; break;
        case forms::ControlKind::PictureBox: style |= SS_OWNERDRAW; break;
        case forms::ControlKind::Frame:
            type = L"BUTTON";
            style |= BS_GROUPBOX | WS_CLIPCHILDREN;
            // Tab and the access keys reach the controls inside.
            extended = WS_EX_CONTROLPARENT;
            break;
        case forms::ControlKind::CommandButton:
            type = L"BUTTON";
            style |= BS_PUSHBUTTON | BS_NOTIFY | focusable;
            break;
        case forms::ControlKind::DriveList:
            type = L"COMBOBOX";
            style |= CBS_DROPDOWNLIST | WS_VSCROLL | focusable;
            break;
        case forms::ControlKind::DirList:
            type = L"LISTBOX";
            style |= LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | focusable;
            extended = WS_EX_CLIENTEDGE;
            break;
        case forms::ControlKind::FileList:
            type = L"LISTBOX";
            style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | focusable;
            extended = WS_EX_CLIENTEDGE;
            break;
    }
    const RECT r = placeOf(c);
    HWND w = CreateWindowExW(extended, type, L"", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    assert(w && "the system refused a dialog control");
    switch (c.kind()) {
        case forms::ControlKind::Frame: SetWindowSubclass(w, groupBox, 0, reinterpret_cast<DWORD_PTR>(this)); break;
        case forms::ControlKind::DirList: takeListKeys(w, true); break;
        case forms::ControlKind::FileList: takeListKeys(w, false); break;
        default: break;
    }
    return w;
}

void DialogControls::rescale() {
    if (scale_ == form_.scale()) return;
    scale_ = form_.scale();
    for (forms::Control* c : controls_) update(*c);
}

void DialogControls::update(size_t index) {
    if (index < controls_.size()) update(*controls_[index]);
}

void DialogControls::update(const forms::Control& c) {
    if (c.kind() == forms::ControlKind::Line) {
        showLine(static_cast<const forms::Line&>(c));
        return;
    }
    const auto found = windows_.find(&c);
    assert(found != windows_.end() && "a control made after its form's window: make it in the form's constructor");
    HWND w = found->second;
    const RECT r = placeOf(c);
    const SIZE size{r.right - r.left, r.bottom - r.top};
    const bool dropDown = c.kind() == forms::ControlKind::DriveList;
    // A drive box's window holds its dropped list too; its field is the control's place.
    const int height = dropDown ? size.cy * (kDroppedEntries + 1) : size.cy;
    SetWindowPos(w, nullptr, r.left, r.top, size.cx, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (c.kind() != forms::ControlKind::Label) setFont(w, fonts_.font(c.font(), form_.scale()));
    switch (c.kind()) {
        case forms::ControlKind::Label: showLabel(w, static_cast<const forms::Label&>(c), size); break;
        case forms::ControlKind::PictureBox: InvalidateRect(w, nullptr, FALSE); break;
        case forms::ControlKind::Frame:
            setText(w, static_cast<const forms::Frame&>(c).caption());
            InvalidateRect(w, nullptr, TRUE);
            break;
        case forms::ControlKind::CommandButton: setText(w, static_cast<const forms::CommandButton&>(c).caption()); break;
        case forms::ControlKind::DriveList:
            showDrives(w, static_cast<const forms::DriveList&>(c));
            setFieldHeight(w, size.cy);
            break;
        case forms::ControlKind::DirList:
            SendMessageW(w, LB_SETITEMHEIGHT, 0, FolderIcons::itemHeight(fonts_.font(c.font(), form_.scale())));
            showFolders(w, static_cast<const forms::DirList&>(c));
            break;
        case forms::ControlKind::FileList: showFiles(w, static_cast<const forms::FileList&>(c)); break;
        case forms::ControlKind::Line: break;
    }
    if (c.visible() != static_cast<bool>(IsWindowVisible(w))) ShowWindow(w, c.visible() ? SW_SHOWNA : SW_HIDE);
}

void DialogControls::showLabel(HWND w, const forms::Label& label, SIZE size) {
    const std::wstring text = wide(label.caption());
    HFONT natural = fonts_.font(label.font(), form_.scale());
    const bool wrap = forms::labelWraps(size.cy, lineSpacing(natural));
    setStyleBits(w, SS_TYPEMASK, labelStyle(label.alignment(), wrap));
    // The system's substitute for a face it lacks may be wider than the face the dialog was
    // laid out for: such a text is narrowed to fit rather than lose its end.
    HFONT font = fonts_.fitted(label.font(), form_.scale(), text, size, labelFormat(label.alignment(), wrap));
    setFont(w, font);
    if (windowText(w) != text) SetWindowTextW(w, text.c_str());
    // The colours come through WM_CTLCOLORSTATIC when it paints.
    InvalidateRect(w, nullptr, TRUE);
}

void DialogControls::showLine(const forms::Line& line) {
    const HWND parent = line.container() ? windows_.at(line.container()) : dialog_;
    const POINT o = originOf(line);
    const forms::Point a = line.from(), b = line.to();
    // Both ends' blocks of device pixels lie in the box, so that a line of no height or
    // width still has one.
    const int32_t n = form_.scale();
    const RECT now{std::min(a.x, b.x) * n - o.x, std::min(a.y, b.y) * n - o.y, (std::max(a.x, b.x) + 1) * n - o.x,
                   (std::max(a.y, b.y) + 1) * n - o.y};
    if (const auto before = lineBoxes_.find(&line); before != lineBoxes_.end())
        InvalidateRect(parent, &before->second, TRUE);
    lineBoxes_[&line] = now;
    InvalidateRect(parent, &now, TRUE);
}

void DialogControls::paintLines(HDC dc, const forms::Frame* frame) const {
    SetBkMode(dc, TRANSPARENT);
    for (const forms::Control* c : controls_) {
        if (c->kind() != forms::ControlKind::Line || c->container() != frame || !c->visible()) continue;
        const auto& line = static_cast<const forms::Line&>(*c);
        const POINT o = originOf(line);
        const forms::Point a = line.from(), b = line.to();
        const int32_t n = form_.scale();
        HPEN pen = linePen(line, n);
        HGDIOBJ old = SelectObject(dc, pen);
        // The runtime's lines hold both ends.
        const int dx = b.x - a.x, dy = b.y - a.y;
        const bool across = std::abs(dx) >= std::abs(dy);
        const int stepX = across ? (dx >= 0 ? 1 : -1) : 0, stepY = across ? 0 : (dy >= 0 ? 1 : -1);
        if (n == 1) {
            // The system leaves a line's last pixel out: one more along the line.
            MoveToEx(dc, a.x - o.x, a.y - o.y, nullptr);
            LineTo(dc, b.x - o.x + stepX, b.y - o.y + stepY);
        } else {
            // Each client pixel is a block of n x n device pixels. The wide pen runs through
            // the middle of the blocks across the line, and along it from the outer edge of
            // the first block to the outer edge of the last.
            const auto edge = [n](int v, int step) { return step > 0 ? v * n : step < 0 ? v * n + n : v * n + n / 2; };
            MoveToEx(dc, edge(a.x, stepX) - o.x, edge(a.y, stepY) - o.y, nullptr);
            LineTo(dc, edge(b.x, -stepX) - o.x, edge(b.y, -stepY) - o.y);
        }
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}

void DialogControls::paintBackground(HDC dc, const RECT& area, const forms::Frame* frame) {
    const forms::Colour c = frame ? frame->backColour() : form_.backColour();
    FillRect(dc, &area, brush(dialogColour(c)));
}

const forms::Frame* DialogControls::frameOf(HWND box) const {
    const forms::Control* c = controlOf(box);
    return c && c->kind() == forms::ControlKind::Frame ? static_cast<const forms::Frame*>(c) : nullptr;
}

forms::Control* DialogControls::controlOf(HWND w) const {
    const auto found = byWindow_.find(w);
    return found == byWindow_.end() ? nullptr : found->second;
}

int DialogControls::indexOf(const forms::Control& control) const {
    const auto found = std::find(controls_.begin(), controls_.end(), &control);
    return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

HWND DialogControls::windowOf(const forms::Control& control) const {
    const auto found = windows_.find(&control);
    return found == windows_.end() ? nullptr : found->second;
}

bool DialogControls::command(HWND child, WORD code) {
    forms::Control* c = controlOf(child);
    if (!c) return false;
    switch (c->kind()) {
        case forms::ControlKind::CommandButton:
            if (code == BN_CLICKED) {
                static_cast<forms::CommandButton*>(c)->click();
            } else if (code == BN_SETFOCUS || code == BN_KILLFOCUS) {
                // The focused button is the one Enter presses, and shows it.
                const DWORD type = code == BN_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
                const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
                SendMessageW(child, BM_SETSTYLE, (style & ~BS_TYPEMASK) | type, TRUE);
            }
            return true;
        case forms::ControlKind::DriveList: {
            auto* drives = static_cast<forms::DriveList*>(c);
            if (code == CBN_DROPDOWN) {
                // A medium may have come or gone since the list was read.
                drives->refresh();
                return true;
            }
            const bool dropped = SendMessageW(child, CB_GETDROPPEDSTATE, 0, 0);
            if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped)) {
                const LRESULT index = SendMessageW(child, CB_GETCURSEL, 0, 0);
                if (index == CB_ERR) return true;
                // The box sets its own selection once this returns: the drive the runtime
                // settles on (a drive without a medium goes back) is shown after that.
                PostMessageW(dialog_, kFollowControl, static_cast<WPARAM>(indexOf(*c)), 0);
                drives->choose(static_cast<size_t>(index));
            }
            return true;
        }
        case forms::ControlKind::DirList:
            if (code == LBN_DBLCLK) {
                const LRESULT index = SendMessageW(child, LB_GETCURSEL, 0, 0);
                if (index != LB_ERR) static_cast<forms::DirList*>(c)->open(static_cast<size_t>(index));
            }
            return true;
        case forms::ControlKind::FileList:
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
                const LRESULT index = SendMessageW(child, LB_GETCURSEL, 0, 0);
                if (index == LB_ERR) return true;
                auto* files = static_cast<forms::FileList*>(c);
                if (code == LBN_DBLCLK) files->dblClick(static_cast<size_t>(index));
                else files->select(static_cast<size_t>(index));
            }
            return true;
        default: return true;
    }
}

void DialogControls::pressFocusedButton() {
    forms::Control* c = controlOf(GetFocus());
    if (c && c->kind() == forms::ControlKind::CommandButton) static_cast<forms::CommandButton*>(c)->click();
}

bool DialogControls::drawItem(const DRAWITEMSTRUCT& item) {
    forms::Control* c = controlOf(item.hwndItem);
    if (!c) return false;
    if (c->kind() == forms::ControlKind::PictureBox) drawPicture(item, static_cast<const forms::PictureBox&>(*c));
    if (c->kind() == forms::ControlKind::DirList) folderIcons_.draw(item);
    return true;
}

void DialogControls::drawPicture(const DRAWITEMSTRUCT& item, const forms::PictureBox& box) const {
    const int w = item.rcItem.right - item.rcItem.left, h = item.rcItem.bottom - item.rcItem.top;
    if (w <= 0 || h <= 0) return;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP canvas = CreateDIBSection(item.hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!canvas) return;
    // Rows of 0x00RRGGBB words, as the runtime's images hold them.
    auto* px = static_cast<uint32_t*>(bits);
    const COLORREF back = dialogColour(box.backColour());
    std::fill(px, px + static_cast<size_t>(w) * h, forms::toPixel(back));
    // The auto-redraw image is opaque; a picture carries its opacity in the top byte.
    const forms::Image* picture = box.autoRedraw() ? &box.image() : box.picture().get();
    if (picture) {
        // The auto-redraw image starts at its area's corner and holds device pixels; a
        // picture starts at the box's own corner and is enlarged to the dialog's scale,
        // each of its pixels a block.
        const forms::Rect at = box.autoRedraw() ? box.imageArea() : forms::Rect{};
        const int32_t n = box.autoRedraw() ? 1 : form_.scale();
        const int cw = std::min(w - at.x, picture->width() * n), ch = std::min(h - at.y, picture->height() * n);
        for (int y = 0; y < ch; ++y) {
            const uint32_t* from = picture->row(y / n);
            uint32_t* to = px + static_cast<size_t>(y + at.y) * w + at.x;
            for (int x = 0; x < cw; ++x) {
                const uint32_t s = from[x / n], d = to[x];
                const uint32_t a = box.autoRedraw() ? 255 : s >> 24;
                uint32_t out = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                    out |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
                }
                to[x] = out;
            }
        }
    }
    HDC memory = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(memory, canvas);
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, w, h, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(canvas);
}

COLORREF DialogControls::colourUnder(const forms::Control& c) const {
    return dialogColour(c.container() ? c.container()->backColour() : form_.backColour());
}

HBRUSH DialogControls::colours(HWND child, HDC dc) {
    forms::Control* c = controlOf(child);
    // The lists and buttons keep the system's colours.
    if (!c || (c->kind() != forms::ControlKind::Label && c->kind() != forms::ControlKind::PictureBox &&
               c->kind() != forms::ControlKind::Frame))
        return nullptr;
    COLORREF back = colourUnder(*c), text = GetSysColor(COLOR_WINDOWTEXT);
    if (c->kind() == forms::ControlKind::Label) {
        const auto& label = static_cast<const forms::Label&>(*c);
        // Transparent (0): what lies under it shows; opaque (1): its own back colour.
        if (label.backStyle() == 1) back = dialogColour(label.backColour());
        text = label.foreColour();
    } else if (c->kind() == forms::ControlKind::Frame) {
        back = dialogColour(c->backColour());
    }
    SetTextColor(dc, text);
    SetBkColor(dc, back);
    SetBkMode(dc, OPAQUE);
    return brush(back);
}

HBRUSH DialogControls::brush(COLORREF colour) {
    auto& b = brushes_[colour];
    if (!b) b = CreateSolidBrush(colour);
    return b;
}

}  // namespace win32
