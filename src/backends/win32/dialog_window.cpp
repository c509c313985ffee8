// Implements: [x] frame and close box  [x] fixed client size at the monitor's scale
//             [x] placed by the system
//             [x] caption, icon, enabled, back colour  [x] taskbar button  [x] focus
//             [x] close box and Escape  [x] keyboard  [x] popup menus  [x] safe destruction
#include "backends/win32/dialog_window.h"

#include <memory>
#include <vector>
#include <cassert>

#include "backends/win32/dialog_controls.h"
#include "backends/win32/monitor_scale.h"
#include "backends/win32/popup_menu.h"
#include "backends/win32/win32_text.h"
#include "backends/win32/window_class.h"
#include "backends/win32/window_icon.h"

namespace win32 {

namespace {

constexpr wchar_t kClassName[] = L"LentixDialog";
// A title with the window menu and the close box; no minimize or maximize box, no sizing
// border.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
// Posted to a dialog whose object went away inside one of its handlers.
constexpr UINT kRetire = WM_APP + 2;

// How deep the dialogs' window procedures are nested now: above 0, a window destroyed would
// pull the frame from under a handler still running.
int dispatchDepth = 0;

std::vector<DialogWindow*>& openDialogs() {
    static std::vector<DialogWindow*> dialogs;
    return dialogs;
}

// The window's rectangle around a client area of the form's device size, in the frame of
// the window's monitor (null: before the window is made, the primary monitor's).
RECT frameFor(const forms::Rect& client, HWND window) {
    return frameAround({0, 0, client.w, client.h}, kStyle, kExStyle, windowDpi(window));
}

}  // namespace

DialogWindow::DialogWindow(forms::Form& form) : form_(form) {
    assert(form.borderStyle() == forms::BorderStyle::FixedSingle && "a skinned form needs a skinned window");
    registerWindowClass({kClassName, windowProc, 0, true});
    const RECT outer = frameFor(form.deviceBounds(), nullptr);
    // Owned by no window: the program's other windows are tool windows, and a dialog of
    // its own has a taskbar button.
    CreateWindowExW(kExStyle, kClassName, wide(form.caption()).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleW(nullptr),
                    this);
    assert(hwnd_ && "the system refused a dialog window");
    // The scale of the monitor the system placed it on, before its controls are laid out.
    form.setScale(windowScale(hwnd_));
    const RECT scaled = frameFor(form.deviceBounds(), hwnd_);
    SetWindowPos(hwnd_, nullptr, 0, 0, scaled.right - scaled.left, scaled.bottom - scaled.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    controls_ = std::make_unique<DialogControls>(hwnd_, form);
    form.attach(this);
    openDialogs().push_back(this);
    POINT corner{0, 0};
    ClientToScreen(hwnd_, &corner);
    form.windowMoved({corner.x, corner.y});
    attributesChanged();
    visibilityChanged();
}

DialogWindow::~DialogWindow() {
    form_.attach(nullptr);
    std::erase(openDialogs(), this);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    if (dispatchDepth > 0) {
        ShowWindow(hwnd_, SW_HIDE);
        PostMessageW(hwnd_, kRetire, 0, 0);
    } else {
        DestroyWindow(hwnd_);
    }
    controls_.reset();
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

bool DialogWindow::handleDialogMessage(MSG& msg) {
    for (DialogWindow* d : openDialogs())
        if (msg.hwnd == d->hwnd_ || IsChild(d->hwnd_, msg.hwnd)) return IsDialogMessageW(d->hwnd_, &msg);
    return false;
}

LRESULT CALLBACK DialogWindow::windowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<DialogWindow*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (message == kRetire) {
        DestroyWindow(hwnd);
        return 0;
    }
    auto* self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wp, lp);
    ++dispatchDepth;
    const std::optional<LRESULT> result = self->handle(message, wp, lp);
    --dispatchDepth;
    return result ? *result : DefWindowProcW(hwnd, message, wp, lp);
}

std::optional<LRESULT> DialogWindow::handle(UINT message, WPARAM wp, LPARAM lp) {
    if (!controls_) return std::nullopt;  // still being made
    switch (message) {
        case WM_COMMAND: {
            const auto child = reinterpret_cast<HWND>(lp);
            if (child && controls_->command(child, HIWORD(wp))) return 0;
            // The dialog keyboard's Escape and Enter, which name no control of the form.
            if (LOWORD(wp) == IDCANCEL) form_.closeRequested();
            else if (LOWORD(wp) == IDOK) controls_->pressFocusedButton();
            return 0;
        }
        case WM_DRAWITEM:
            if (controls_->drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp))) return TRUE;
            break;
        case WM_CTLCOLORSTATIC:
            if (HBRUSH b = controls_->colours(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp)))
                return reinterpret_cast<LRESULT>(b);
            break;
        case WM_ERASEBKGND: {
            RECT all;
            GetClientRect(hwnd_, &all);
            controls_->paintBackground(reinterpret_cast<HDC>(wp), all, nullptr);
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd_, &ps);
            controls_->paintLines(dc, nullptr);
            EndPaint(hwnd_, &ps);
            return 0;
        }
        case WM_CLOSE:
            // The close box: the program unloads the form, which destroys this window.
            form_.closeRequested();
            return 0;
        case WM_DPICHANGED: {
            // On a monitor of another DPI now: at the corner the system suggests, in the
            // dialog's own size at the new scale, which the form's scale gives.
            const auto* suggested = reinterpret_cast<const RECT*>(lp);
            SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            form_.setScale(scaleForDpi(LOWORD(wp)));
            return 0;
        }
        case WM_MOVE:
            // The system's placement and the user's moves by the frame: the client area's
            // top-left corner, which is the form's.
            form_.windowMoved({static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))});
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) {
                if (HWND focus = GetFocus(); focus && IsChild(hwnd_, focus)) focus_ = focus;
            } else {
                restoreFocus();
            }
            return 0;
        case WM_SETFOCUS: restoreFocus(); return 0;
        case kFollowControl: controls_->update(static_cast<size_t>(wp)); return 0;
    }
    return std::nullopt;
}

void DialogWindow::restoreFocus() {
    if (!focus_ || !IsChild(hwnd_, focus_) || !IsWindowVisible(focus_)) focus_ = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
    if (focus_) SetFocus(focus_);
}

void DialogWindow::geometryChanged() {
    // The client area's size; the frame around it is the system's.
    const RECT outer = frameFor(form_.deviceBounds(), hwnd_);
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    controls_->rescale();
}

void DialogWindow::visibilityChanged() {
    if (form_.visible() == static_cast<bool>(IsWindowVisible(hwnd_))) return;
    ShowWindow(hwnd_, form_.visible() ? SW_SHOW : SW_HIDE);
}

void DialogWindow::invalidate(const forms::Rect& area) {
    // The controls show themselves; what lies under them may have changed.
    const RECT r{area.x, area.y, area.x + area.w, area.y + area.h};
    InvalidateRect(hwnd_, &r, TRUE);
}

bool DialogWindow::regionChanged() { return true; }

void DialogWindow::attributesChanged() {
    const std::wstring caption = wide(form_.caption());
    SetWindowTextW(hwnd_, caption.c_str());
    showIcon();
    EnableWindow(hwnd_, form_.enabled());
}

void DialogWindow::showIcon() {
    std::vector<const forms::Image*> now;
    for (const auto& image : form_.icon().sizes) now.push_back(image.get());
    if (now == shownIcon_) return;
    shownIcon_ = now;
    HICON big = makeIconHandle(form_.icon(), GetSystemMetrics(SM_CXICON));
    HICON small = makeIconHandle(form_.icon(), GetSystemMetrics(SM_CXSMICON));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
    bigIcon_ = big;
    smallIcon_ = small;
}

void DialogWindow::controlChanged(const forms::Control& control) { controls_->update(control); }

const forms::MenuItem* DialogWindow::popupMenu(const forms::Menu& menu) { return trackPopupMenu(hwnd_, menu); }

}  // namespace win32
