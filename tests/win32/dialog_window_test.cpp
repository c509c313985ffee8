// The dialogs' windows under Wine: the program's own about box and skin chooser, shown with
// the system's controls, driven through the messages the user's mouse and keys send.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/win32/dialog_window.h"
#include "backends/win32/win32_text.h"
#include "chrome/frmAbout.h"
#include "skins/frmChangeSkin.h"

namespace {

constexpr forms::TwipsPerPixel kTpp{15, 15};

// Two drives, the second without a medium, and a skins folder on the first.
class Volumes final : public forms::FileSystem {
public:
    std::vector<forms::Volume> volumes() override { return drives; }
    std::string currentFolder() override { return "C:\\Skins"; }
    std::optional<std::vector<std::string>> folders(const std::string& path) override {
        const auto found = tree.find(path);
        if (found == tree.end()) return std::nullopt;
        return found->second;
    }
    std::optional<std::vector<std::string>> files(const std::string& path) override {
        if (!tree.count(path)) return std::nullopt;
        const auto found = contents.find(path);
        return found == contents.end() ? std::vector<std::string>{} : found->second;
    }

    std::vector<forms::Volume> drives{{"C:\\", "c:"}, {"D:\\", "d:"}};
    std::map<std::string, std::vector<std::string>> tree{
        {"C:\\", {"Skins", "Windows"}}, {"C:\\Skins", {"Classic", "Wood"}},
        {"C:\\Skins\\Classic", {}},     {"C:\\Skins\\Wood", {}},
        {"C:\\Windows", {}}};
    std::map<std::string, std::vector<std::string>> contents{
        {"C:\\Skins", {"classic.ini", "readme.txt", "wood.ini"}}, {"C:\\Skins\\Classic", {"classic.ini"}}};
};

// Runs what the message loop of the program runs, until nothing is left to do.
void pump() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (win32::DialogWindow::handleDialogMessage(m)) continue;
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

// A key as the keyboard sends it to the focused window, down and up; the message loop makes
// its character.
void press(UINT key, LPARAM flags = 0) {
    HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr);
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    const bool alt = flags != 0;
    PostMessageW(focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, scan | flags | 1);
    PostMessageW(focus, alt ? WM_SYSKEYUP : WM_KEYUP, key, scan | flags | 0xC0000001);
    pump();
}

// Alt with a letter: an access key.
void pressAlt(wchar_t letter) { press(VkKeyScanW(letter) & 0xFF, 1 << 29); }

std::wstring classOf(HWND w) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    return name;
}

std::string textOf(HWND w) {
    wchar_t text[256] = {};
    GetWindowTextW(w, text, 256);
    return win32::utf8(text);
}

// The children of `parent`, in their order, which is the Tab order.
std::vector<HWND> childrenOf(HWND parent) {
    std::vector<HWND> all;
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) all.push_back(w);
    return all;
}

// Where a child lies in its parent's client area.
RECT placeOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void expectPlace(HWND w, RECT want) {
    const RECT r = placeOf(w);
    EXPECT_EQ(r.left, want.left);
    EXPECT_EQ(r.top, want.top);
    EXPECT_EQ(r.right - r.left, want.right) << "width";
    EXPECT_EQ(r.bottom - r.top, want.bottom) << "height";
}

std::vector<std::string> itemsOf(HWND list, UINT countMessage, UINT textMessage) {
    std::vector<std::string> items;
    const auto count = SendMessageW(list, countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        SendMessageW(list, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(win32::utf8(text));
    }
    return items;
}

class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's own handlers of the two lists.
        form.dirPrincipal.onChange = [this] { form.filePrincipal.setPath(form.dirPrincipal.path()); };
        form.cmdChange.onClick = [this] { ++changes; };
        form.cmdCancel.onClick = [this] { ++cancels; };
        form.onCloseRequest = [this] { ++closeRequests; };
        window = std::make_unique<win32::DialogWindow>(form);
        form.show();
        pump();
        const std::vector<HWND> children = childrenOf(window->hwnd());
        ASSERT_EQ(children.size(), 5u);
        drives = children[0];
        folders = children[1];
        files = children[2];
        change = children[3];
        cancel = children[4];
    }

    Volumes fs;
    FrmChangeSkin form{kTpp, fs};
    std::unique_ptr<win32::DialogWindow> window;
    HWND drives = nullptr, folders = nullptr, files = nullptr, change = nullptr, cancel = nullptr;
    int changes = 0, cancels = 0, closeRequests = 0;
};

TEST_F(ChooserTest, AnOrdinaryWindowInTheSystemsFrameOfTheFormsSize) {
    HWND w = window->hwnd();
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 311);  // 4665 twips
    EXPECT_EQ(client.bottom, 247);  // 3705 twips
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(w, GWL_STYLE));
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CHILD | WS_POPUP));
    EXPECT_FALSE(GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_EQ(GetWindow(w, GW_OWNER), nullptr);
    EXPECT_EQ(textOf(w), ":: Lentix [ Change Skin ] ::");
    EXPECT_NE(SendMessageW(w, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_TRUE(IsWindowVisible(w));
    // The form knows where the system placed its client area.
    POINT corner{0, 0};
    ClientToScreen(w, &corner);
    EXPECT_EQ(form.pixelBounds().x, corner.x);
    EXPECT_EQ(form.pixelBounds().y, corner.y);
}

TEST_F(ChooserTest, OneControlOfTheSystemForEachInTheFormsOrderAndPlace) {
    struct Case {
        HWND w;
        const wchar_t* type;
        const char* text;
        RECT place;  // left, top, width, height
    };
    const Case cases[] = {
        {drives, L"ComboBox", "c:", {2, 2, 169, 22}},          {folders, L"ListBox", "", {2, 36, 169, 182}},
        {files, L"ListBox", "", {174, 2, 135, 216}},            {change, L"Button", "&Change", {156, 224, 75, 19}},
        {cancel, L"Button", "C&ancel", {234, 224, 75, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(win32::utf8(c.type) + " " + c.text);
        EXPECT_EQ(_wcsicmp(classOf(c.w).c_str(), c.type), 0) << win32::utf8(classOf(c.w));
        if (c.w != drives) {
            EXPECT_EQ(textOf(c.w), c.text);
        }
        expectPlace(c.w, c.place);
        EXPECT_TRUE(GetWindowLongPtrW(c.w, GWL_STYLE) & WS_TABSTOP);
    }
    // Tab goes round them in the form's order.
    HWND at = drives;
    for (HWND next : {folders, files, change, cancel, drives}) {
        at = GetNextDlgTabItem(window->hwnd(), at, FALSE);
        EXPECT_EQ(at, next);
    }
}

TEST_F(ChooserTest, TheDriveBoxHoldsTheVolumesAndReadsThemAgainWhenItDropsDown) {
    EXPECT_EQ(itemsOf(drives, CB_GETCOUNT, CB_GETLBTEXT), (std::vector<std::string>{"c:", "d:"}));
    EXPECT_EQ(SendMessageW(drives, CB_GETCURSEL, 0, 0), 0);
    fs.drives.push_back({"E:\\", "e:"});
    SendMessageW(drives, CB_SHOWDROPDOWN, TRUE, 0);
    pump();
    EXPECT_EQ(itemsOf(drives, CB_GETCOUNT, CB_GETLBTEXT), (std::vector<std::string>{"c:", "d:", "e:"}));
    SendMessageW(drives, CB_SHOWDROPDOWN, FALSE, 0);
    pump();
}

TEST_F(ChooserTest, ChoosingADriveReachesTheListAndADriveWithoutAMediumGoesBack) {
    // The program's handler of the drive list's change.
    form.drvPrincipal.onChange = [this] {
        const std::string remembered = form.dirPrincipal.path();
        if (form.dirPrincipal.setPath(form.drvPrincipal.drive()) == forms::RunError::DeviceUnavailable)
            form.drvPrincipal.setDrive(remembered);
    };
    const auto choose = [this](WPARAM index) {
        SendMessageW(drives, CB_SETCURSEL, index, 0);
        SendMessageW(window->hwnd(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(drives), CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(drives));
        pump();
    };
    choose(1);
    EXPECT_EQ(form.drvPrincipal.drive(), "c:");
    EXPECT_EQ(SendMessageW(drives, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(form.dirPrincipal.path(), "C:\\Skins");

    fs.tree["D:\\"] = {"Themes"};
    choose(1);
    EXPECT_EQ(form.drvPrincipal.drive(), "d:");
    EXPECT_EQ(SendMessageW(drives, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(itemsOf(folders, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"D:\\", "Themes"}));
}

TEST_F(ChooserTest, TheFolderListShowsThePathDownToTheFolderIndentedByDepth) {
    EXPECT_EQ(itemsOf(folders, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"C:\\", "Skins", "Classic", "Wood"}));
    EXPECT_EQ(SendMessageW(folders, LB_GETCURSEL, 0, 0), 1);  // the current folder
    EXPECT_EQ(itemsOf(files, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"classic.ini", "wood.ini"}));
    EXPECT_EQ(SendMessageW(files, LB_GETCURSEL, 0, 0), LB_ERR);

    // Each entry's icon starts half an icon further right than its parent's; the
    // subfolders lie one level below the current folder.
    RECT client;
    GetClientRect(folders, &client);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, canvas);
    SendMessageW(folders, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);  // no highlight
    SendMessageW(folders, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    const COLORREF paper = GetSysColor(COLOR_WINDOW);
    std::vector<int> starts;
    for (int row = 0; row < 4; ++row) {
        RECT item;
        SendMessageW(folders, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        int start = -1;
        for (int x = 0; x < client.right && start < 0; ++x)
            for (int y = item.top; y < item.bottom && start < 0; ++y)
                if (GetPixel(dc, x, y) != paper) start = x;
        starts.push_back(start);
    }
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    ASSERT_GE(starts[0], 0);
    EXPECT_LT(starts[0], GetSystemMetrics(SM_CXSMICON)) << "an icon before the name";
    EXPECT_EQ(starts, (std::vector<int>{starts[0], starts[0] + 8, starts[0] + 16, starts[0] + 16}));
}

TEST_F(ChooserTest, EnterOrADoubleClickOpensAFolderAndPressesNoButton) {
    SetFocus(folders);
    SendMessageW(folders, LB_SETCURSEL, 2, 0);
    press(VK_RETURN);
    EXPECT_EQ(form.dirPrincipal.path(), "C:\\Skins\\Classic");
    EXPECT_EQ(itemsOf(files, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"classic.ini"}));
    EXPECT_EQ(changes + cancels, 0);

    // Up to "Skins" again, by a double-click on it.
    RECT item;
    SendMessageW(folders, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM(item.left + 30, (item.top + item.bottom) / 2);
    PostMessageW(folders, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(folders, WM_LBUTTONUP, 0, at);
    PostMessageW(folders, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(folders, WM_LBUTTONUP, 0, at);
    pump();
    EXPECT_EQ(form.dirPrincipal.path(), "C:\\Skins");
}

TEST_F(ChooserTest, ArrowsInTheFileListSelectAndEnterThereDoesNothing) {
    SetFocus(files);
    press(VK_DOWN);
    ASSERT_TRUE(form.filePrincipal.listIndex().has_value());
    EXPECT_EQ(static_cast<LRESULT>(*form.filePrincipal.listIndex()), SendMessageW(files, LB_GETCURSEL, 0, 0));
    press(VK_END);
    EXPECT_EQ(form.filePrincipal.fileName(), "wood.ini");
    press(VK_RETURN);
    EXPECT_EQ(changes + cancels, 0);
    EXPECT_EQ(GetFocus(), files);
}

TEST_F(ChooserTest, ADoubleClickOnAFileSelectsItAndTellsTheFormWhichMayUnloadThere) {
    HWND w = window->hwnd();
    std::string chosen;
    form.filePrincipal.onDblClick = [&] {
        chosen = form.filePrincipal.fileName();
        form.hide();
        window.reset();
    };
    RECT item;
    SendMessageW(files, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM(item.left + 10, (item.top + item.bottom) / 2);
    PostMessageW(files, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(files, WM_LBUTTONUP, 0, at);
    pump();
    EXPECT_EQ(form.filePrincipal.fileName(), "wood.ini");
    EXPECT_EQ(chosen, "");  // one click only selects
    PostMessageW(files, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(files, WM_LBUTTONUP, 0, at);
    pump();
    EXPECT_EQ(chosen, "wood.ini");
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(changes + cancels, 0);
}

TEST_F(ChooserTest, TheKeyboardPressesButtonsAndEscapeAsksToClose) {
    SendMessageW(change, BM_CLICK, 0, 0);
    EXPECT_EQ(changes, 1);

    SetFocus(cancel);
    pump();
    EXPECT_TRUE(GetWindowLongPtrW(cancel, GWL_STYLE) & BS_DEFPUSHBUTTON);
    EXPECT_FALSE(GetWindowLongPtrW(change, GWL_STYLE) & BS_DEFPUSHBUTTON);
    press(VK_RETURN);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(changes, 1);

    SetFocus(files);
    pressAlt(L'c');
    EXPECT_EQ(changes, 2);

    press(VK_TAB);
    EXPECT_NE(GetFocus(), files);

    press(VK_ESCAPE);
    EXPECT_EQ(closeRequests, 1);
    // The close box asks too; the window stays until the program unloads the form.
    SendMessageW(window->hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(closeRequests, 2);
    EXPECT_TRUE(IsWindow(window->hwnd()));
}

TEST_F(ChooserTest, TheWindowFollowsItsFormAndControls) {
    form.cmdChange.setCaption("&Apply");
    EXPECT_EQ(textOf(change), "&Apply");
    form.cmdCancel.setVisible(false);
    EXPECT_FALSE(IsWindowVisible(cancel));
    form.cmdCancel.setVisible(true);
    EXPECT_TRUE(IsWindowVisible(cancel));
    form.cmdChange.move(30, 3360, 1500, 285);
    expectPlace(change, {2, 224, 100, 19});

    form.setEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(window->hwnd()));
    form.setEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(window->hwnd()));
    form.setCaption("Another");
    EXPECT_EQ(textOf(window->hwnd()), "Another");
    form.setWidth(6000);
    RECT client;
    GetClientRect(window->hwnd(), &client);
    EXPECT_EQ(client.right, 400);

    form.hide();
    EXPECT_FALSE(IsWindowVisible(window->hwnd()));
}

TEST_F(ChooserTest, AButtonThatUnloadsItsFormDestroysTheWindowAfterItsHandler) {
    HWND w = window->hwnd();
    form.cmdCancel.onClick = [this] {
        form.hide();
        window.reset();
    };
    SendMessageW(cancel, BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowVisible(w));
    pump();
    EXPECT_FALSE(IsWindow(w));
}

class AboutTest : public ::testing::Test {
protected:
    FrmAbout form{kTpp};
    win32::DialogWindow window{form};
};

TEST_F(AboutTest, TheFrameIsAGroupBoxHoldingItsLabels) {
    // The form's windows in its order: the picture, seven labels, the frame, the button;
    // lines are drawn, not windows.
    const std::vector<HWND> children = childrenOf(window.hwnd());
    ASSERT_EQ(children.size(), 10u);
    HWND picture = children[0], name = children[1], frame = children[8], ok = children[9];
    EXPECT_EQ(GetWindowLongPtrW(picture, GWL_STYLE) & SS_TYPEMASK, SS_OWNERDRAW);
    expectPlace(picture, {8, 2, 33, 35});
    EXPECT_EQ(textOf(name), "Lentix");
    EXPECT_EQ(textOf(ok), "&Ok");
    EXPECT_EQ(GetWindowLongPtrW(frame, GWL_STYLE) & BS_TYPEMASK, BS_GROUPBOX);
    EXPECT_EQ(textOf(frame), "[ Skin Info ]");
    expectPlace(frame, {56, 162, 215, 145});

    const std::vector<HWND> inside = childrenOf(frame);
    ASSERT_EQ(inside.size(), 7u);
    EXPECT_EQ(textOf(inside[0]), "Skin Name:");
    expectPlace(inside[0], {6, 20, 59, 15});
    EXPECT_EQ(textOf(inside[6]), "Skin Notes");
    // Several lines high, it wraps; one line high, it keeps its text on that line.
    EXPECT_EQ(GetWindowLongPtrW(inside[6], GWL_STYLE) & SS_TYPEMASK, SS_LEFT);
    EXPECT_EQ(GetWindowLongPtrW(inside[1], GWL_STYLE) & SS_TYPEMASK, SS_LEFTNOWORDWRAP);

    form.lbl_SkinName.setCaption("Wood & Brass");
    EXPECT_EQ(textOf(inside[1]), "Wood & Brass");
    // Tab reaches the button, the only control that takes the focus.
    EXPECT_EQ(GetNextDlgTabItem(window.hwnd(), nullptr, FALSE), ok);
}

TEST_F(AboutTest, EveryLabelsTextFitsItsControlInTheFontItIsShownIn) {
    // The captions as the program sets them at load, in whatever face stands in for the
    // dialog's.
    form.lblProgName.setCaption("Lentix 1.22");
    form.lblReleaseDate.setCaption("Release Date: February 24, 2001");
    form.lbl_SkinName.setCaption("Brushed Metal");
    form.lblSkinNotes.setCaption("The default skin, in the colours of the classic desktop, with notes over lines.");
    std::vector<HWND> labels;
    for (HWND w : childrenOf(window.hwnd())) {
        const std::vector<HWND> inside = childrenOf(w);
        labels.push_back(w);
        labels.insert(labels.end(), inside.begin(), inside.end());
    }
    int checked = 0;
    for (HWND w : labels) {
        const auto type = GetWindowLongPtrW(w, GWL_STYLE) & SS_TYPEMASK;
        if (_wcsicmp(classOf(w).c_str(), L"Static") != 0 || type == SS_OWNERDRAW) continue;
        SCOPED_TRACE(textOf(w));
        RECT box;
        GetClientRect(w, &box);
        const std::wstring text = win32::wide(textOf(w));
        HDC dc = GetDC(w);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)));
        RECT need{0, 0, box.right, 0};
        const UINT wrap = type == SS_LEFTNOWORDWRAP ? 0 : DT_WORDBREAK;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need, DT_CALCRECT | DT_NOPREFIX | wrap);
        SelectObject(dc, old);
        ReleaseDC(w, dc);
        EXPECT_LE(need.right, box.right);
        EXPECT_LE(need.bottom, box.bottom);
        ++checked;
    }
    EXPECT_EQ(checked, 14);
}

TEST_F(AboutTest, LabelsShowTheirColoursOverTheDialog) {
    const std::vector<HWND> inside = childrenOf(childrenOf(window.hwnd())[8]);
    HDC dc = GetDC(inside[0]);
    const auto brush = SendMessageW(GetParent(inside[0]), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(inside[0]));
    EXPECT_NE(brush, 0);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 128));
    EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));  // transparent over the frame
    ReleaseDC(inside[0], dc);
}

}  // namespace
