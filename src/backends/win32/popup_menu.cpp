#include "backends/win32/popup_menu.h"

#include "backends/win32/win32_text.h"

namespace win32 {

HMENU makePopupMenu(const forms::Menu& menu) {
    HMENU popup = CreatePopupMenu();
    UINT_PTR command = 1;  // 0 is what TrackPopupMenu returns for no choice
    for (const forms::MenuItem* item : menu.items()) {
        if (item->separator())
            AppendMenuW(popup, MF_SEPARATOR, command, nullptr);
        else
            AppendMenuW(popup, MF_STRING | (item->enabled() ? MF_ENABLED : MF_GRAYED), command, wide(item->caption()).c_str());
        ++command;
    }
    return popup;
}

std::optional<size_t> trackPopupMenu(HWND owner, const forms::Menu& menu) {
    HMENU popup = makePopupMenu(menu);
    POINT at{};
    GetCursorPos(&at);
    // A menu whose owner is not the foreground window stays open when the user clicks
    // elsewhere, as it does from the tray icon; the message posted after lets the owner's
    // queue go on, so that the next popup opens at once.
    SetForegroundWindow(owner);
    const auto command = static_cast<UINT>(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    DestroyMenu(popup);
    if (command == 0) return std::nullopt;
    return command - 1;
}

}  // namespace win32
