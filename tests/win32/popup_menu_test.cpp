// The popup menu as a native menu: its items as the menu bar's code reads them back, and
// TrackPopupMenu driven by keys sent to the open menu.
#include <gtest/gtest.h>

#include "backends/win32/popup_menu.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program's menu: two items that the shade and tray states disable, separators, and
// the two that stay enabled.
struct FileMenu {
    forms::Menu menu{"mnuFile", "&File"};
    forms::MenuItem changeSkin{"mnuChangeSkin", "&Change Skin"}, refresh{"mnuRefreshDisplay", "&Refresh Display"},
        sep1{"mnuSep1", "-"}, about{"mnuAbout", "&About..."}, sep3{"mnuSep3", "-"}, exit{"mnuExit", "&Exit"};
    FileMenu() {
        for (forms::MenuItem* item : {&changeSkin, &refresh, &sep1, &about, &sep3, &exit}) menu.add(*item);
    }
};

struct ItemSeen {
    bool separator;
    std::wstring caption;
    bool grey;
    UINT command;
    friend bool operator==(const ItemSeen&, const ItemSeen&) = default;
};

void PrintTo(const ItemSeen& item, std::ostream* out) {
    *out << (item.separator ? "separator" : "item") << " '" << std::string(item.caption.begin(), item.caption.end()) << "'"
         << (item.grey ? " grey" : "") << " #" << item.command;
}

std::vector<ItemSeen> itemsOf(HMENU menu) {
    std::vector<ItemSeen> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 63;
        EXPECT_TRUE(GetMenuItemInfoW(menu, i, TRUE, &info));
        // Windows greys every separator: only an item's grey state says something.
        const bool separator = (info.fType & MFT_SEPARATOR) != 0;
        items.push_back({separator, text, !separator && (info.fState & MFS_GRAYED) != 0, info.wID});
    }
    return items;
}

TEST(PopupMenu, HoldsTheCaptionsWithTheirAccessKeysSeparatorsAndGreyItems) {
    FileMenu file;
    file.changeSkin.setEnabled(false);
    file.refresh.setEnabled(false);
    const win32::NativeMenu menu(file.menu);
    EXPECT_EQ(itemsOf(menu.handle()), (std::vector<ItemSeen>{{false, L"&Change Skin", true, 1},
                                                             {false, L"&Refresh Display", true, 2},
                                                             {true, L"", false, 0},
                                                             {false, L"&About...", false, 3},
                                                             {true, L"", false, 0},
                                                             {false, L"&Exit", false, 4}}));
    EXPECT_EQ(menu.item(4), &file.exit);
    EXPECT_EQ(menu.item(0), nullptr);

    FileMenu enabled;
    const win32::NativeMenu shown(enabled.menu);
    EXPECT_FALSE(itemsOf(shown.handle())[0].grey);
    EXPECT_FALSE(itemsOf(shown.handle())[1].grey);
}

TEST(PopupMenu, SubmenusCheckMarksPicturesAndHiddenItems) {
    forms::Menu menu{"mnu", "&Menu"};
    forms::MenuItem formats{"mnuFormats", "Formats"}, hex{"mnuHex", "#RRGGBB"}, rgb{"mnuRgb", "rgb(r, g, b)"},
        hidden{"mnuHidden", "Hidden"}, last{"mnuLast", "Last"};
    rgb.setChecked(true);
    rgb.setPicture(std::make_shared<forms::Image>(12, 12, forms::rgb(26, 43, 60)));
    hidden.setVisible(false);
    formats.add(hex);
    formats.add(rgb);
    for (forms::MenuItem* item : {&formats, &hidden, &last}) menu.add(*item);
    const win32::NativeMenu native(menu);
    ASSERT_EQ(GetMenuItemCount(native.handle()), 2);
    HMENU sub = GetSubMenu(native.handle(), 0);
    ASSERT_TRUE(sub);
    EXPECT_EQ(itemsOf(sub), (std::vector<ItemSeen>{{false, L"#RRGGBB", false, 1}, {false, L"rgb(r, g, b)", false, 2}}));
    EXPECT_EQ(GetMenuState(sub, 0, MF_BYPOSITION) & MF_CHECKED, 0u);
    EXPECT_NE(GetMenuState(sub, 1, MF_BYPOSITION) & MF_CHECKED, 0u);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    ASSERT_TRUE(GetMenuItemInfoW(sub, 1, TRUE, &info));
    EXPECT_NE(info.hbmpItem, nullptr);
    EXPECT_EQ(native.item(2), &rgb);
    EXPECT_EQ(native.item(3), &last);
}

TEST(PopupMenu, CaptionsKeepTheirTextBeyondAscii) {
    forms::Menu menu{"mnu", "&Menu"};
    forms::MenuItem item{"mnuItem", "&Grün…"};
    menu.add(item);
    const win32::NativeMenu native(menu);
    EXPECT_EQ(itemsOf(native.handle())[0].caption, L"&Gr\u00fcn\u2026");
}

// An owner window, and keys typed into the menu once it is open.
class TrackedMenu : public testing::Test {
protected:
    void SetUp() override {
        owner = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, nullptr,
                                nullptr, nullptr, nullptr);
        ASSERT_TRUE(owner);
    }
    void TearDown() override { DestroyWindow(owner); }

    // Opens the menu at (x, y) and, once it shows, runs `whileOpen` with its window.
    const forms::MenuItem* track(const forms::Menu& menu, int x, int y, std::function<void(HWND)> whileOpen) {
        SetCursorPos(x, y);
        pending = std::move(whileOpen);
        SetTimer(owner, 1, 50, onTimer);
        const forms::MenuItem* chosen = win32::trackPopupMenu(owner, menu);
        KillTimer(owner, 1);
        return chosen;
    }

    static void CALLBACK onTimer(HWND window, UINT, UINT_PTR id, DWORD) {
        HWND popup = FindWindowW(L"#32768", nullptr);
        if (!popup || !IsWindowVisible(popup) || !pending) return;
        KillTimer(window, id);
        auto run = std::move(pending);
        pending = nullptr;
        run(popup);
    }

    // Typed as a user types: the key goes down and comes up, the menu's loop translates it.
    static void type(HWND popup, UINT key) {
        PostMessageW(popup, WM_KEYDOWN, key, 0);
        PostMessageW(popup, WM_KEYUP, key, 0xC0000000);
    }

    HWND owner = nullptr;
    static inline std::function<void(HWND)> pending;
};

TEST_F(TrackedMenu, OpensAtThePointerAndGivesTheItemChosen) {
    FileMenu file;
    RECT shown{};
    const auto chosen = track(file.menu, 300, 200, [&](HWND popup) {
        GetWindowRect(popup, &shown);
        type(popup, 'E');
    });
    EXPECT_EQ(chosen, &file.exit);
    EXPECT_EQ(shown.left, 300);
    EXPECT_EQ(shown.top, 200);
    // The owner's queue is woken after the menu, so that the next popup opens at once.
    MSG msg;
    EXPECT_TRUE(PeekMessageW(&msg, owner, WM_NULL, WM_NULL, PM_REMOVE));

    // An item reached with the arrow keys, past the separator.
    EXPECT_EQ(track(file.menu, 300, 200,
                    [](HWND popup) {
                        for (int i = 0; i < 3; ++i) type(popup, VK_DOWN);
                        type(popup, VK_RETURN);
                    }),
              &file.about);
}

TEST_F(TrackedMenu, GivesTheItemChosenInASubmenu) {
    forms::Menu menu{"mnu", "&Menu"};
    forms::MenuItem formats{"mnuFormats", "&Formats"}, hex{"mnuHex", "#RRGGBB"}, rgb{"mnuRgb", "rgb(r, g, b)"},
        last{"mnuLast", "&Last"};
    formats.add(hex);
    formats.add(rgb);
    menu.add(formats);
    menu.add(last);
    EXPECT_EQ(track(menu, 300, 200,
                    [](HWND popup) {
                        type(popup, VK_DOWN);
                        type(popup, VK_RIGHT);  // opens the submenu on its first item
                        type(popup, VK_DOWN);
                        type(popup, VK_RETURN);
                    }),
              &rgb);
}

TEST_F(TrackedMenu, ClosedWithoutAChoiceOrOnAGreyItemGivesNothing) {
    FileMenu file;
    file.changeSkin.setEnabled(false);
    EXPECT_EQ(track(file.menu, 300, 200, [](HWND popup) { type(popup, VK_ESCAPE); }), nullptr);
    // A grey item's access key chooses nothing; the menu stays open until Escape.
    EXPECT_EQ(track(file.menu, 300, 200,
                    [](HWND popup) {
                        type(popup, 'C');
                        type(popup, VK_ESCAPE);
                    }),
              nullptr);
}

}  // namespace
