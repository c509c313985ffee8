// The native controls that show a dialog's drive, folder and file lists.
//
// Implements: [x] the drive box's volumes by name, its field as high as the control
//             [x] folders indented by depth, with open and closed folder icons
//             [x] Enter opens the folder in the folder list and does nothing in the file
//             list  [x] arrows select in lists, the entry already current too
//             [x] a list filled again only when its entries changed
//             [ ] type-ahead to a volume by its letter
#pragma once

#include <windows.h>

#include "forms/file_lists.h"

namespace win32 {

void showDrives(HWND combo, const forms::DriveList& drives);
void showFolders(HWND list, const forms::DirList& folders);
void showFiles(HWND list, const forms::FileList& files);

// Makes the closed drive box's field `height` pixels high, which the font would decide.
void setFieldHeight(HWND combo, int height);

// Takes Enter and the arrow keys of a folder list (`folders`) or file list. Enter in a folder
// list reaches its parent as the double-click notification; in a file list it does nothing
// (it never presses a button). An arrow key that leaves no entry selected selects the
// current one.
void takeListKeys(HWND list, bool folders);

// The small folder icons of the shell, open and closed, while the dialog lives.
class FolderIcons {
public:
    FolderIcons();
    FolderIcons(const FolderIcons&) = delete;
    FolderIcons& operator=(const FolderIcons&) = delete;
    ~FolderIcons();
    void draw(const DRAWITEMSTRUCT& item) const;
    // The height of an entry in a folder list of this font.
    static int itemHeight(HFONT font);

private:
    HICON open_ = nullptr;
    HICON closed_ = nullptr;
};

}  // namespace win32
