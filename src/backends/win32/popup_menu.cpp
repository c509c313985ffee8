#include "backends/win32/popup_menu.h"

#include <cstring>

#include "backends/win32/win32_text.h"

namespace win32 {

namespace {

// A top-down 32-bit bitmap of the picture, as the menu draws an item's bitmap.
HBITMAP bitmapOf(const forms::Image& picture) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width();
    info.bmiHeader.biHeight = -picture.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The picture's 0xFFRRGGBB words are the bitmap's BGRA bytes.
    if (bitmap) std::memcpy(bits, picture.data(), static_cast<size_t>(picture.width()) * picture.height() * 4);
    return bitmap;
}

}  // namespace

NativeMenu::NativeMenu(const forms::Menu& menu) : handle_(CreatePopupMenu()) { fill(handle_, menu.items()); }

NativeMenu::~NativeMenu() {
    DestroyMenu(handle_);  // its submenus with it
    for (HBITMAP bitmap : bitmaps_) DeleteObject(bitmap);
}

const forms::MenuItem* NativeMenu::item(UINT command) const {
    return command >= 1 && command <= commands_.size() ? commands_[command - 1] : nullptr;
}

void NativeMenu::fill(HMENU native, const std::vector<forms::MenuItem*>& items) {
    for (const forms::MenuItem* item : items) {
        if (!item->visible()) continue;
        if (item->separator()) {
            AppendMenuW(native, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT state = (item->enabled() ? MF_ENABLED : MF_GRAYED) | (item->checked() ? MF_CHECKED : MF_UNCHECKED);
        if (item->submenu()) {
            HMENU sub = CreatePopupMenu();
            fill(sub, item->items());
            AppendMenuW(native, MF_POPUP | MF_STRING | state, reinterpret_cast<UINT_PTR>(sub), wide(item->caption()).c_str());
        } else {
            commands_.push_back(item);
            AppendMenuW(native, MF_STRING | state, commands_.size(), wide(item->caption()).c_str());
        }
        if (!item->picture()) continue;
        HBITMAP bitmap = bitmapOf(*item->picture());
        if (!bitmap) continue;
        bitmaps_.push_back(bitmap);
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_BITMAP;
        info.hbmpItem = bitmap;
        SetMenuItemInfoW(native, GetMenuItemCount(native) - 1, TRUE, &info);
    }
}

const forms::MenuItem* trackPopupMenu(HWND owner, const forms::Menu& menu) {
    const NativeMenu popup(menu);
    POINT at{};
    GetCursorPos(&at);
    // A menu whose owner is not the foreground window stays open when the user clicks
    // elsewhere, as it does from the tray icon; the message posted after lets the owner's
    // queue go on, so that the next popup opens at once.
    SetForegroundWindow(owner);
    const auto command = static_cast<UINT>(
        TrackPopupMenu(popup.handle(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    return popup.item(command);
}

}  // namespace win32
