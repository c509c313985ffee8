// Implements: [x] drive box  [x] indented folders with icons  [x] Enter in lists
//             [x] arrows select  [x] filled again only on change
#include "backends/win32/dialog_list_controls.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backends/win32/dialog_fonts.h"
#include "backends/win32/win32_text.h"

namespace win32 {

namespace {

std::wstring itemText(HWND list, int index, UINT lengthMessage, UINT textMessage) {
    const LRESULT length = SendMessageW(list, lengthMessage, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

// An entry of a list as the control holds it: its text and the number beside it.
struct Item {
    std::wstring text;
    LPARAM data = 0;
    bool operator==(const Item&) const = default;
};

// The messages of a list box or of a combo box's list.
struct ListMessages {
    UINT count, length, text, data, reset, add, setData, select;
};
constexpr ListMessages kListBox{LB_GETCOUNT,     LB_GETTEXTLEN, LB_GETTEXT,  LB_GETITEMDATA,
                                LB_RESETCONTENT, LB_ADDSTRING,  LB_SETITEMDATA, LB_SETCURSEL};
constexpr ListMessages kComboBox{CB_GETCOUNT,     CB_GETLBTEXTLEN, CB_GETLBTEXT,  CB_GETITEMDATA,
                                 CB_RESETCONTENT, CB_ADDSTRING,    CB_SETITEMDATA, CB_SETCURSEL};

// Fills the list with `items` unless it holds them already (a list filled again loses its
// scroll position and flickers), then selects `selected` (-1: none). Tells the parent nothing.
void show(HWND list, const ListMessages& m, const std::vector<Item>& items, int selected) {
    const auto count = static_cast<size_t>(std::max<LRESULT>(0, SendMessageW(list, m.count, 0, 0)));
    bool same = count == items.size();
    for (size_t i = 0; same && i < count; ++i) {
        const int index = static_cast<int>(i);
        same = itemText(list, index, m.length, m.text) == items[i].text &&
               SendMessageW(list, m.data, static_cast<WPARAM>(index), 0) == items[i].data;
    }
    if (!same) {
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        SendMessageW(list, m.reset, 0, 0);
        for (const Item& item : items) {
            const LRESULT index = SendMessageW(list, m.add, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
            SendMessageW(list, m.setData, static_cast<WPARAM>(index), item.data);
        }
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }
    SendMessageW(list, m.select, static_cast<WPARAM>(selected), 0);
}

LPARAM folderData(const forms::DirList::Entry& e) { return (e.depth << 1) | (e.open ? 1 : 0); }

bool movesInList(WPARAM key) {
    switch (key) {
        case VK_UP:
        case VK_DOWN:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT: return true;
        default: return false;
    }
}

bool isEnter(LPARAM message) {
    const auto* msg = reinterpret_cast<const MSG*>(message);
    return msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) &&
           (msg->wParam == VK_RETURN || msg->wParam == L'\r');
}

void tellParent(HWND list, WORD code) {
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), code), reinterpret_cast<LPARAM>(list));
}

LRESULT CALLBACK listKeys(HWND list, UINT message, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR folders) {
    switch (message) {
        case WM_GETDLGCODE:
            // Enter stays with the list: the dialog would take it for its default button.
            if (isEnter(lp)) return DefSubclassProc(list, message, wp, lp) | DLGC_WANTMESSAGE;
            break;
        case WM_CHAR:
            if (wp == L'\r') return 0;
            break;
        case WM_KEYDOWN:
            if (wp == VK_RETURN) {
                if (folders && SendMessageW(list, LB_GETCURSEL, 0, 0) != LB_ERR) tellParent(list, LBN_DBLCLK);
                return 0;
            }
            if (movesInList(wp)) {
                const LRESULT result = DefSubclassProc(list, message, wp, lp);
                const LRESULT caret = SendMessageW(list, LB_GETCARETINDEX, 0, 0);
                if (SendMessageW(list, LB_GETCURSEL, 0, 0) == LB_ERR && caret != LB_ERR) {
                    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(caret), 0);
                    tellParent(list, LBN_SELCHANGE);
                }
                return result;
            }
            break;
        case WM_NCDESTROY: RemoveWindowSubclass(list, listKeys, 0); break;
    }
    return DefSubclassProc(list, message, wp, lp);
}

}  // namespace

void showDrives(HWND combo, const forms::DriveList& drives) {
    std::vector<Item> items;
    for (const forms::Volume& v : drives.volumes()) items.push_back({wide(v.name), 0});
    show(combo, kComboBox, items, static_cast<int>(drives.listIndex()));
}

void showFolders(HWND list, const forms::DirList& folders) {
    std::vector<Item> items;
    int current = -1;
    for (const forms::DirList::Entry& e : folders.entries()) {
        // The last open folder is the current one; its subfolders follow it.
        if (e.open) current = static_cast<int>(items.size());
        items.push_back({wide(e.label), folderData(e)});
    }
    show(list, kListBox, items, current);
}

void showFiles(HWND list, const forms::FileList& files) {
    std::vector<Item> items;
    for (const std::string& name : files.names()) items.push_back({wide(name), 0});
    const auto selected = files.listIndex();
    show(list, kListBox, items, selected ? static_cast<int>(*selected) : -1);
}

void setFieldHeight(HWND combo, int height) {
    // The field's height is its item height plus the box's edges, which the system decides:
    // set once, measured, set again by the difference.
    LRESULT item = std::max(1, height - 6);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item);
        RECT box{};
        GetWindowRect(combo, &box);
        const LONG error = height - (box.bottom - box.top);
        if (error == 0) return;
        item = std::max<LRESULT>(1, item + error);
    }
}

void takeListKeys(HWND list, bool folders) { SetWindowSubclass(list, listKeys, 0, folders ? 1 : 0); }

FolderIcons::FolderIcons() {
    // The shell's icons of a folder, whichever folder: no file is read for them.
    const auto icon = [](UINT open) -> HICON {
        SHFILEINFOW info{};
        const UINT flags = SHGFI_USEFILEATTRIBUTES | SHGFI_ICON | SHGFI_SMALLICON | open;
        if (!SHGetFileInfoW(L"folder", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info, flags)) return nullptr;
        return info.hIcon;
    };
    open_ = icon(SHGFI_OPENICON);
    closed_ = icon(0);
}

FolderIcons::~FolderIcons() {
    if (open_) DestroyIcon(open_);
    if (closed_) DestroyIcon(closed_);
}

int FolderIcons::itemHeight(HFONT font) {
    return std::max<int>(GetSystemMetrics(SM_CYSMICON), textMetrics(font).tmHeight) + 2;
}

void FolderIcons::draw(const DRAWITEMSTRUCT& item) const {
    HDC dc = item.hDC;
    RECT rc = item.rcItem;
    const bool selected = item.itemState & ODS_SELECTED;
    FillRect(dc, &rc, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID != static_cast<UINT>(-1)) {
        const int depth = static_cast<int>(item.itemData >> 1);
        const bool open = item.itemData & 1;
        const int icon = GetSystemMetrics(SM_CXSMICON);
        // A folder moves right by half its icon's width for each level: the icon is the
        // system's, as large as the desktop's DPI makes it.
        const int x = rc.left + 2 + depth * (icon / 2);
        if (HICON picture = open ? open_ : closed_)
            DrawIconEx(dc, x, rc.top + (rc.bottom - rc.top - icon) / 2, picture, icon, icon, 0, nullptr, DI_NORMAL);
        const std::wstring text = itemText(item.hwndItem, static_cast<int>(item.itemID), LB_GETTEXTLEN, LB_GETTEXT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        SetBkMode(dc, TRANSPARENT);
        // The list's own font: the system does not always put it in the drawing context.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
        RECT textBox{x + icon + 3, rc.top, rc.right, rc.bottom};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textBox,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        SelectObject(dc, old);
    }
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &rc);
}

}  // namespace win32
