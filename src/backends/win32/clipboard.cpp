#include "backends/win32/clipboard.h"

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "backends/win32/win32_text.h"
#include "platform/bmp.h"

namespace win32 {

namespace {

// One format's bytes in the movable memory the clipboard takes; null when there is none.
HGLOBAL globalCopy(const void* bytes, size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return nullptr;
    void* into = GlobalLock(memory);
    if (!into) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(into, bytes, size);
    GlobalUnlock(memory);
    return memory;
}

}  // namespace

Win32Clipboard::Win32Clipboard(platform::Pictures& pictures)
    : owner_(HiddenWindow::Reach::Program, [](UINT, WPARAM, LPARAM) { return std::nullopt; }), pictures_(pictures) {}

bool Win32Clipboard::setText(const std::string& text) {
    const std::wstring utf16 = wide(text);
    return place({{CF_UNICODETEXT, std::string(reinterpret_cast<const char*>(utf16.c_str()), (utf16.size() + 1) * sizeof(wchar_t))}});
}

bool Win32Clipboard::setImage(const forms::Image& image) {
    // Paint and the Office programs paste the bitmap; browsers and image editors take the PNG.
    static const UINT png = RegisterClipboardFormatW(L"PNG");
    std::vector<std::pair<UINT, std::string>> formats{{CF_DIB, platform::encodeDib(image)}};
    // Without its PNG the bitmap is still worth pasting.
    std::optional<std::string> encoded = png ? pictures_.encodePng(image) : std::nullopt;
    if (encoded) formats.emplace_back(png, std::move(*encoded));
    return place(formats);
}

bool Win32Clipboard::place(const std::vector<std::pair<UINT, std::string>>& formats) {
    std::vector<HGLOBAL> memory;
    for (const auto& [format, bytes] : formats) {
        memory.push_back(globalCopy(bytes.data(), bytes.size()));
        if (!memory.back()) {
            for (HGLOBAL m : memory) if (m) GlobalFree(m);
            return false;
        }
    }
    // Another program may hold the clipboard open for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 5 && !(opened = OpenClipboard(owner_.hwnd())); ++attempt) Sleep(10);
    if (!opened) {
        for (HGLOBAL m : memory) GlobalFree(m);
        return false;
    }
    bool placed = EmptyClipboard();
    for (size_t i = 0; i < formats.size(); ++i) {
        // Once placed the clipboard owns the memory.
        if (placed && SetClipboardData(formats[i].first, memory[i])) continue;
        placed = false;
        GlobalFree(memory[i]);
    }
    CloseClipboard();
    return placed;
}

}  // namespace win32
