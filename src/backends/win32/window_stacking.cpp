// Implements: [x] dialog windows  [x] dialogs in front of the windows they disabled
//             [x] topmost  [x] not topmost  [x] drag-move
//             [x] the program's own windows under a point (menus and message boxes too)
#include "backends/win32/window_stacking.h"

#include <algorithm>
#include <cassert>

#include "backends/win32/dialog_window.h"
#include "backends/win32/form_window.h"

namespace win32 {

namespace {

// Only the stacking changes: no move, no resize, no activation; a hidden window stays hidden.
constexpr UINT kStackingOnly = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;

}  // namespace

WindowStacking::WindowStacking() = default;
WindowStacking::~WindowStacking() = default;

void WindowStacking::add(FormWindow& window) {
    skinned_.push_back(&window);
    window.onPressWhileDisabled = [this] { keepDialogInFront(); };
}

HWND WindowStacking::windowOf(const forms::Form& form) const {
    for (const FormWindow* w : skinned_)
        if (&w->form() == &form) return w->hwnd();
    for (const auto& d : dialogs_)
        if (&d->form() == &form) return d->hwnd();
    assert(!"the form has no window here: pass its FormWindow to Win32Platform::manage, or load it");
    return nullptr;
}

void WindowStacking::keepDialogInFront() const {
    if (dialogs_.empty()) return;
    HWND dialog = dialogs_.back()->hwnd();
    if (!IsWindowVisible(dialog)) return;
    // The classic desktop leaves a disabled window where it is and points to the dialog
    // that holds the input: the dialog comes to the front, active.
    SetForegroundWindow(dialog);
}

void WindowStacking::open(forms::Form& form) {
    assert(std::none_of(dialogs_.begin(), dialogs_.end(), [&form](const auto& d) { return &d->form() == &form; }) &&
           "the form is loaded already: close it first");
    dialogs_.push_back(std::make_unique<DialogWindow>(form));
}

void WindowStacking::close(forms::Form& form) {
    const auto found = std::find_if(dialogs_.begin(), dialogs_.end(), [&form](const auto& d) { return &d->form() == &form; });
    assert(found != dialogs_.end() && "the form has no dialog window: open it first");
    // The window may be in the middle of its own handler (a button that unloads the form):
    // it is made to be destroyed there, and puts off what it must.
    dialogs_.erase(found);
}

void WindowStacking::setTopmost(forms::Form& form) {
    SetWindowPos(windowOf(form), HWND_TOPMOST, 0, 0, 0, 0, kStackingOnly);
}

void WindowStacking::clearTopmost(forms::Form& form) {
    SetWindowPos(windowOf(form), HWND_NOTOPMOST, 0, 0, 0, 0, kStackingOnly);
}

void WindowStacking::dragMove(forms::Form& form) {
    // The dialogs move by the desktop's frame; only the skinned windows need this.
    const auto found = std::find_if(skinned_.begin(), skinned_.end(), [&form](const FormWindow* w) { return &w->form() == &form; });
    assert(found != skinned_.end() && "drag-move is for the skinned windows: pass the FormWindow to Win32Platform::manage");
    HWND hwnd = (*found)->hwnd();
    // The press's own capture must go before the system can take the pointer. The system's
    // move, as after a press on a caption, follows the pointer until the left button is up,
    // and takes the release.
    ReleaseCapture();
    static const int32_t zero = 0;
    SendMessageA(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, reinterpret_cast<LPARAM>(&zero));
    // The release went to the move: the press is over.
    form.releaseCapture();
    RECT r;
    if (GetWindowRect(hwnd, &r)) form.windowMoved({r.left, r.top});
}

bool WindowStacking::ownWindowAt(forms::Point p) {
    // The window the system would give the pointer there, so the holes of a shaped window
    // and other programs' windows over ours count; menus and message boxes are our thread's.
    const HWND at = WindowFromPoint(POINT{p.x, p.y});
    if (!at) return false;
    DWORD process = 0;
    GetWindowThreadProcessId(GetAncestor(at, GA_ROOT), &process);
    return process == GetCurrentProcessId();
}

}  // namespace win32
