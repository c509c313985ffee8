// Implements: [x] geometry at the monitor's scale  [x] visibility  [x] shape  [x] partial repaint  [x] tooltips
//             [x] mouse input, its leave too  [x] the wheel  [x] the keyboard from a press  [x] moves
//             [x] popup menus  [x] the close asked from outside
#include "backends/win32/form_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cassert>

#include "backends/win32/monitor_scale.h"
#include "backends/win32/popup_menu.h"
#include "backends/win32/win32_text.h"
#include "backends/win32/window_class.h"
#include "backends/win32/window_icon.h"
#include "backends/win32/window_region.h"

namespace win32 {

namespace {

constexpr wchar_t kClassName[] = L"LentixForm";

// Whether a window of the program's had the keyboard when the program hid it, and the time
// of the message it was hidden in: a window shown while the same message is handled (the
// main and the shade window standing in for each other) takes the keyboard over.
bool keyboardLeft = false;
LONG keyboardLeftAt = 0;

int16_t shiftOf(WPARAM keys) {
    int16_t bits = 0;
    if (keys & MK_SHIFT) bits |= forms::vbShiftMask;
    if (keys & MK_CONTROL) bits |= forms::vbCtrlMask;
    if (GetKeyState(VK_MENU) < 0) bits |= forms::vbAltMask;
    return bits;
}

// The Shift argument of a key's press, from the keyboard's state as the message left it.
int16_t keyShift() {
    int16_t bits = 0;
    if (GetKeyState(VK_SHIFT) < 0) bits |= forms::vbShiftMask;
    if (GetKeyState(VK_CONTROL) < 0) bits |= forms::vbCtrlMask;
    if (GetKeyState(VK_MENU) < 0) bits |= forms::vbAltMask;
    return bits;
}

// The buttons held now, for a message that does not carry them.
int16_t buttonsHeld() {
    int16_t bits = 0;
    if (GetKeyState(VK_LBUTTON) < 0) bits |= forms::vbLeftButton;
    if (GetKeyState(VK_RBUTTON) < 0) bits |= forms::vbRightButton;
    if (GetKeyState(VK_MBUTTON) < 0) bits |= forms::vbMiddleButton;
    return bits;
}

int16_t buttonsOf(WPARAM keys) {
    int16_t bits = 0;
    if (keys & MK_LBUTTON) bits |= forms::vbLeftButton;
    if (keys & MK_RBUTTON) bits |= forms::vbRightButton;
    if (keys & MK_MBUTTON) bits |= forms::vbMiddleButton;
    return bits;
}

// The button a press or release message is about.
int16_t buttonOf(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_LBUTTONUP: return forms::vbLeftButton;
        case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_RBUTTONUP: return forms::vbRightButton;
        case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_MBUTTONUP: return forms::vbMiddleButton;
        default: return 0;
    }
}

bool isPress(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: return true;
        default: return false;
    }
}

bool isDoubleClick(UINT message) {
    return message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

}  // namespace

FormWindow::FormWindow(forms::Form& form) : form_(form) {
    // The second press of a double-click comes as a message of its own.
    registerWindowClass({kClassName, &procedure, CS_DBLCLKS, true});
    const forms::Rect b = form_.deviceBounds();
    // A tool window has no taskbar button. It is activated by a press on it, as any
    // program's window is, and by nothing the program does (see WM_WINDOWPOSCHANGING).
    hwnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, wide(form_.caption()).c_str(), WS_POPUP, b.x,
                            b.y, b.w, b.h, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    assert(hwnd_ && "the form's window could not be made");
    // The scale of the monitor it opens on; the constructor shows the form at it below.
    form_.setScale(windowScale(hwnd_));
    tips_ = std::make_unique<FormToolTips>(hwnd_);
    form_.attach(this);
    geometryChanged();
    regionChanged();
    attributesChanged();
    tips_->update(form_);
    visibilityChanged();
}

FormWindow::~FormWindow() {
    form_.attach(nullptr);
    tips_.reset();
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
    if (smallIcon_) DestroyIcon(smallIcon_);
    if (bigIcon_) DestroyIcon(bigIcon_);
}

void FormWindow::geometryChanged() {
    const forms::Rect b = form_.deviceBounds();
    // The program placed a hidden window elsewhere (the start places the main window where
    // it was left): it takes the scale of the monitor there before it goes, so that it is
    // first shown at that scale, not at the old one until the system's word of the new DPI
    // comes. A shown window hears that word (WM_DPICHANGED) as it moves.
    RECT now{};
    GetWindowRect(hwnd_, &now);
    if (!IsWindowVisible(hwnd_) && (b.x != now.left || b.y != now.top) && takeMonitorScale()) return;
    SetWindowPos(hwnd_, nullptr, b.x, b.y, b.w, b.h, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool FormWindow::takeMonitorScale() {
    // The centre of the window at scale 1, which the scale does not move.
    const forms::Rect& px = form_.pixelBounds();
    const int32_t n = monitorScale(MonitorFromPoint({px.centre().x, px.centre().y}, MONITOR_DEFAULTTONEAREST));
    if (n == form_.scale()) return false;
    form_.setScale(n);
    return true;
}

void FormWindow::visibilityChanged() {
    if (form_.visible() == (IsWindowVisible(hwnd_) != FALSE)) return;
    // A hidden window keeps no hold on the pointer, or it would take the next press. The
    // release of the press that hid it (a double-click on the shade window) may never come
    // to it: Wine gives a program that is not in the foreground its input by where the
    // pointer is, and for a moment nothing of the program's is there.
    if (!form_.visible() && GetCapture() == hwnd_) ReleaseCapture();
    if (!form_.visible() && GetForegroundWindow() == hwnd_) {
        keyboardLeft = true;
        keyboardLeftAt = GetMessageTime();
    }
    ShowWindow(hwnd_, form_.visible() ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (form_.visible() && keyboardLeft && keyboardLeftAt == GetMessageTime()) {
        keyboardLeft = false;
        SetForegroundWindow(hwnd_);
    }
}

void FormWindow::invalidate(const forms::Rect& area) {
    const RECT r{area.x, area.y, area.right(), area.bottom()};
    InvalidateRect(hwnd_, &r, FALSE);
}

bool FormWindow::regionChanged() {
    const auto& region = form_.region();
    if (!region) {
        SetWindowRgn(hwnd_, nullptr, TRUE);
        return true;
    }
    // The window owns the region it is given. An empty one leaves it no pixel at all, for
    // drawing and for the mouse.
    HRGN shape = makeWindowRegion(form_.scale() == 1 ? *region : region->scaled(form_.scale()));
    if (shape && windowCanTake(shape) && SetWindowRgn(hwnd_, shape, TRUE)) return true;
    if (shape) DeleteObject(shape);
    SetWindowRgn(hwnd_, nullptr, TRUE);
    return false;
}

void FormWindow::attributesChanged() {
    SetWindowTextW(hwnd_, wide(form_.caption()).c_str());
    if (form_.icon().sizes != shownIcon_) setIcons();
    EnableWindow(hwnd_, form_.enabled());
}

void FormWindow::setIcons() {
    shownIcon_ = form_.icon().sizes;
    HICON small = makeIconHandle(form_.icon(), GetSystemMetrics(SM_CXSMICON));
    HICON big = makeIconHandle(form_.icon(), GetSystemMetrics(SM_CXICON));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    // The window no longer shows the old handles.
    if (smallIcon_) DestroyIcon(smallIcon_);
    if (bigIcon_) DestroyIcon(bigIcon_);
    smallIcon_ = small;
    bigIcon_ = big;
}

void FormWindow::controlChanged(const forms::Control&) { tips_->update(form_); }

const forms::MenuItem* FormWindow::popupMenu(const forms::Menu& menu) { return trackPopupMenu(hwnd_, menu); }

LRESULT CALLBACK FormWindow::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Until the constructor has its handle, the window's messages are the system's own.
    if (!self || !self->hwnd_) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_LBUTTONUP:
        case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_RBUTTONUP:
        case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_MBUTTONUP:
        case WM_MOUSEMOVE:
            mouse(message, wParam, lParam);
            return 0;
        case WM_MOUSEWHEEL:
            // Windows 10 and later send the wheel to the window under the pointer, as Wine
            // does; with "Scroll inactive windows" turned off, or before Windows 10, it goes
            // to the window with the keyboard focus, so the wheel then zooms only once a
            // click has given this window the keyboard.
            wheel(wParam, lParam);
            return 0;
        case WM_SETCURSOR:
            // A disabled window hears no press; the system tells it of one this way.
            if (static_cast<short>(LOWORD(lParam)) == HTERROR && isPress(HIWORD(lParam)) && onPressWhileDisabled)
                onPressWhileDisabled();
            break;
        case WM_NCLBUTTONDOWN:
            if (wParam == HTCAPTION) {
                // The system's move, without the activation that the system's handling of a
                // press on a caption brings first.
                return DefWindowProcW(hwnd_, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
            }
            break;
        case WM_MOVING: {
            // A tip shown on the way would stay where it was when the window has gone.
            SendMessageW(tips_->hwnd(), TTM_POP, 0, 0);
            // Windows: a window that is not active is only placed once the button is up; it
            // follows the pointer all the way here.
            const auto* r = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(hwnd_, nullptr, r->left, r->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return TRUE;
        }
        case WM_ENTERSIZEMOVE:
            moving_ = true;
            break;
        case WM_EXITSIZEMOVE:
            moving_ = false;
            SendMessageW(tips_->hwnd(), TTM_POP, 0, 0);
            break;
        case WM_WINDOWPOSCHANGING:
            // No placing activates the window, the program's shows and places included, so
            // that they leave the keyboard where the user left it. (Wine: the system's move
            // places the window without SWP_NOACTIVATE.)
            reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOACTIVATE;
            break;
        case WM_WINDOWPOSCHANGED: {
            // The system's moves, the user's drags and the echo of the form's own places alike.
            // The form only records the place, so nothing moves the window again.
            const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
            if (!(pos->flags & SWP_NOMOVE)) form_.windowMoved({pos->x, pos->y});
            break;
        }
        case WM_DPICHANGED: {
            // The window is on a monitor of another DPI now (moved there, or the user changed
            // the monitor's scale), in its own size: the skin's times the new scale, not the
            // suggested one. In the system's move it goes to the corner the system suggests,
            // which keeps it under the pointer; otherwise it keeps to its monitor, the edges
            // it was near staying put.
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            const int32_t n = scaleForDpi(LOWORD(wParam));
            if (moving_) {
                form_.windowMoved({suggested->left, suggested->top});
                form_.setScale(n);
            } else {
                MONITORINFO monitor{};
                monitor.cbSize = sizeof(monitor);
                GetMonitorInfoW(MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST), &monitor);
                const RECT& m = monitor.rcMonitor;
                form_.setScaleOn(n, {m.left, m.top, m.right - m.left, m.bottom - m.top});
            }
            geometryChanged();
            tips_->update(form_);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            paint();
            return 0;
        case WM_PRINTCLIENT: {
            HRGN all = CreateRectRgn(0, 0, form_.deviceBounds().w, form_.deviceBounds().h);
            painter_.paint(reinterpret_cast<HDC>(wParam), form_, all);
            DeleteObject(all);
            return 0;
        }
        case WM_MOUSELEAVE:
            trackingLeave_ = false;
            if (buttonsHeld() == 0) form_.pointerLeft();
            return 0;
        case WM_KEYDOWN:
            // Every key stays here, those the form does nothing with too (Escape among them).
            // Alt's combinations come as WM_SYSKEYDOWN and stay the system's (Alt+F4).
            form_.keyPressed(static_cast<int16_t>(wParam), keyShift());
            return 0;
        case WM_CLOSE:
            // A close asked from outside (Alt+F4, a taskbar's close) is the program's to
            // answer; the window stays, since the program alone shows and hides its windows.
            form_.closeRequested();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void FormWindow::mouse(UINT message, WPARAM wParam, LPARAM lParam) {
    const forms::Point at = form_.fromDevice({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    const int16_t shift = shiftOf(wParam);
    if (message == WM_MOUSEMOVE) {
        if (!trackingLeave_) {
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd_, 0};
            trackingLeave_ = TrackMouseEvent(&track) != FALSE;
        }
        form_.pointerMoved(at, buttonsOf(wParam), shift);
        return;
    }
    const int16_t button = buttonOf(message);
    if (isPress(message)) {
        // The release comes here even when the pointer has left the window by then.
        SetCapture(hwnd_);
        form_.pointerPressed(at, button, shift, isDoubleClick(message));
        return;
    }
    // The last button up: the pointer is free before the click's handler runs, which may
    // open a message box or a dialog.
    if (buttonsOf(wParam) == 0 && GetCapture() == hwnd_) ReleaseCapture();
    form_.pointerReleased(at, button, shift);
}

void FormWindow::wheel(WPARAM wParam, LPARAM lParam) {
    // A high-resolution wheel sends parts of a notch, which add up to whole ones here.
    wheelRest_ += GET_WHEEL_DELTA_WPARAM(wParam);
    const int notches = wheelRest_ / WHEEL_DELTA;
    wheelRest_ -= notches * WHEEL_DELTA;
    if (notches == 0) return;
    // The wheel's point is on the screen, not in the window.
    const forms::Rect& b = form_.pixelBounds();
    const forms::Point at = form_.fromDevice({GET_X_LPARAM(lParam) - b.x, GET_Y_LPARAM(lParam) - b.y});
    form_.pointerWheel(at, notches, shiftOf(GET_KEYSTATE_WPARAM(wParam)));
}

void FormWindow::paint() {
    HRGN area = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetUpdateRgn(hwnd_, area, FALSE);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc && kind != NULLREGION && kind != ERROR) painter_.paint(dc, form_, area);
    EndPaint(hwnd_, &ps);
    DeleteObject(area);
}

}  // namespace win32
