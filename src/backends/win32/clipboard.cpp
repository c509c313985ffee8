#include "backends/win32/clipboard.h"

#include <cstring>

#include "backends/win32/win32_text.h"

namespace win32 {

Win32Clipboard::Win32Clipboard() : owner_(HiddenWindow::Reach::Program, [](UINT, WPARAM, LPARAM) { return std::nullopt; }) {}

bool Win32Clipboard::setText(const std::string& text) {
    const std::wstring utf16 = wide(text);
    const size_t bytes = (utf16.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return false;
    void* into = GlobalLock(memory);
    if (!into) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(into, utf16.c_str(), bytes);
    GlobalUnlock(memory);
    // Another program may hold the clipboard open for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 5 && !(opened = OpenClipboard(owner_.hwnd())); ++attempt) Sleep(10);
    if (!opened) {
        GlobalFree(memory);
        return false;
    }
    const bool placed = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    // Once placed the clipboard owns the memory.
    if (!placed) GlobalFree(memory);
    return placed;
}

}  // namespace win32
