// The Palette window on Win32: an ordinary top-level window of the desktop's own controls,
// the palettes in a list box with their buttons, and the chosen one's colours in an
// owner-drawn list box, each a swatch and its name, reordered by drag (the common controls'
// drag list) or by Ctrl+Up and Ctrl+Down.
#pragma once

#include <windows.h>

#include "platform/services.h"

namespace win32 {

class Win32PaletteWindow final : public platform::PaletteWindow {
public:
    Win32PaletteWindow() = default;
    Win32PaletteWindow(const Win32PaletteWindow&) = delete;
    Win32PaletteWindow& operator=(const Win32PaletteWindow&) = delete;
    ~Win32PaletteWindow() override;

    void show(const platform::PaletteWindowContent& content, std::optional<forms::Point> place, int32_t scale) override;
    void hide() override;
    std::optional<forms::Point> place() override;

    // The window's keyboard (Tab, Escape): true when the message was its own and has been
    // handled. The message loop asks before dispatching.
    bool handleDialogMessage(MSG& msg);

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    LRESULT handle(UINT message, WPARAM wp, LPARAM lp);
    void make(int32_t scale);
    void showContent(const platform::PaletteWindowContent& content);
    void ask(platform::PaletteRequest::Kind kind, size_t index, size_t to = 0);
    void closeByUser();

    HWND hwnd_ = nullptr;
    HWND palettes_ = nullptr, colours_ = nullptr;
    HFONT font_ = nullptr;
    int32_t scale_ = 1;
    UINT dragMessage_ = 0;
    int dragFrom_ = -1;
    // Set while the controls take the program's content, whose changes ask nothing.
    bool updating_ = false;
    platform::PaletteWindowContent shown_;
};

}  // namespace win32
