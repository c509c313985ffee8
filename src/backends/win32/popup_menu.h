// A form's popup menu as a native menu at the pointer.
//
// Implements: [x] captions with access keys  [x] separators  [x] disabled items
//             [x] closing when the user clicks elsewhere, from the tray too
//             [x] submenus  [x] check marks  [x] small pictures  [x] hidden items
//             [ ] a default item in bold
#pragma once

#include <windows.h>

#include <vector>

#include "forms/menu.h"

namespace win32 {

// The native menu of `menu`'s shown items, submenus included: the items that can be chosen
// have the command numbers 1, 2... in the order they appear, captions with their "&" access
// keys, grey when disabled, checked and with their pictures; "-" items are separators.
class NativeMenu {
public:
    explicit NativeMenu(const forms::Menu& menu);
    ~NativeMenu();
    NativeMenu(const NativeMenu&) = delete;
    NativeMenu& operator=(const NativeMenu&) = delete;

    HMENU handle() const { return handle_; }
    // The item of a command number, or null (0 is no choice).
    const forms::MenuItem* item(UINT command) const;

private:
    void fill(HMENU native, const std::vector<forms::MenuItem*>& items);
    HMENU handle_;
    std::vector<const forms::MenuItem*> commands_;
    std::vector<HBITMAP> bitmaps_;
};

// Pops the menu up at the pointer for `owner` and waits until it closes: the item chosen,
// or null.
const forms::MenuItem* trackPopupMenu(HWND owner, const forms::Menu& menu);

}  // namespace win32
