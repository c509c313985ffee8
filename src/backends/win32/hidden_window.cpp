// Implements: [x] message-only and hidden top-level windows
#include "backends/win32/hidden_window.h"

#include <cassert>

#include "backends/win32/window_class.h"

namespace win32 {

namespace {

// Routes an invisible window's messages to a handler through the object pointer kept in the
// window's user data; messages without that pointer or a handler's result get the system's default
// treatment.
constexpr wchar_t kClassName[] = L"LentixHidden";

}  // namespace

HiddenWindow::HiddenWindow(Reach reach, Handler handler, const wchar_t* title) : handler_(std::move(handler)) {
    registerWindowClass({kClassName, &procedure});
    hwnd_ = CreateWindowExW(0, kClassName, title, WS_POPUP, 0, 0, 0, 0, reach == Reach::Program ? HWND_MESSAGE : nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
    assert(hwnd_ && "a hidden window could not be made");
}

HWND HiddenWindow::find(const wchar_t* title) { return FindWindowW(kClassName, title); }

HiddenWindow::~HiddenWindow() {
    // DestroyWindow sends its last messages through the procedure before it returns; with the
    // pointer cleared they bypass the handler.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

LRESULT CALLBACK HiddenWindow::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // Runs inside CreateWindowExW, so the handler can get creation messages while hwnd_ is
        // still null.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (auto* self = reinterpret_cast<HiddenWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
        // A result of 0 still counts as handled; only an empty optional falls through.
        if (const std::optional<LRESULT> result = self->handler_(message, wParam, lParam)) return *result;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace win32
