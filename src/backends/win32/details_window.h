// The Colour Details window on Win32: an ordinary top-level window of the desktop's own
// controls, a swatch of the colour and one of the reference, then a line for each value,
// its name, its value and a push button.
//
// Implements: [x] made at its first show  [x] the main window's scale (sizes and font)
//             [x] its place kept and asked, brought onto its monitor whole  [x] shown without activation
//             [x] Tab through the buttons, Enter and Space press the focused one (the dialog
//                 keyboard, through handleDialogMessage)  [x] a double-click on a value
//             [x] Escape and the close box hide it and tell the program
//             [x] only the texts that changed are set again
//             [ ] accessible names beyond the controls' own texts (each button reads "Copy")
#pragma once

#include <windows.h>

#include <vector>

#include "platform/services.h"

namespace win32 {

class Win32DetailsWindow final : public platform::DetailsWindow {
public:
    Win32DetailsWindow() = default;
    Win32DetailsWindow(const Win32DetailsWindow&) = delete;
    Win32DetailsWindow& operator=(const Win32DetailsWindow&) = delete;
    ~Win32DetailsWindow() override;

    void show(const platform::DetailsContent& content, std::optional<forms::Point> place, int32_t scale) override;
    void hide() override;
    std::optional<forms::Point> place() override;

    // The window's keyboard (Tab, Enter, Escape): true when the message was its own and has
    // been handled. The message loop asks before dispatching.
    bool handleDialogMessage(MSG& msg);

private:
    struct Line {
        HWND name, value, button;
        platform::DetailsLine shown;
    };
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    LRESULT handle(UINT message, WPARAM wp, LPARAM lp);
    void make(int32_t scale);
    void makeLines(const std::vector<platform::DetailsLine>& lines);
    void showContent(const platform::DetailsContent& content);
    void closeByUser();
    HBRUSH brush(COLORREF colour);

    HWND hwnd_ = nullptr;
    HFONT font_ = nullptr;
    int32_t scale_ = 1;
    HWND colour_ = nullptr, reference_ = nullptr;
    COLORREF colourShown_ = 0, referenceShown_ = 0;
    std::vector<HBRUSH> brushes_;
    std::vector<Line> lines_;
};

}  // namespace win32
