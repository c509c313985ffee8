// A window that is never shown, for what arrives as window messages: the timers' ticks and
// the end of the session.
//
// Implements: [x] message-only windows  [x] hidden top-level windows, which the desktop's
//             broadcasts reach
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace win32 {

class HiddenWindow {
public:
    // What the window's messages go to; anything it leaves alone returns nothing.
    using Handler = std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;
    // Program: a message-only window, which only this program's messages reach.
    // Desktop: a hidden top-level window, which also hears what the desktop tells every
    // window (the end of the session).
    enum class Reach { Program, Desktop };

    // A title names a Desktop window for another run of the program to find.
    HiddenWindow(Reach reach, Handler handler, const wchar_t* title = L"");
    // Another run's Desktop window of this title; null when there is none.
    static HWND find(const wchar_t* title);
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
    ~HiddenWindow();

    HWND hwnd() const { return hwnd_; }

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    HWND hwnd_ = nullptr;
};

}  // namespace win32
