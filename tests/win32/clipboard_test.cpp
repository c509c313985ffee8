// The clipboard service against Wine's clipboard: the text as other programs read it.
#include <gtest/gtest.h>

#include "backends/win32/clipboard.h"
#include "backends/win32/win32_pictures.h"

namespace {

// What a program pasting Unicode text gets.
std::wstring pasted() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return L"(the clipboard cannot be opened)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = wide;
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

TEST(Clipboard, PutsTheTextAsUnicodeInPlaceOfWhatWasThere) {
    win32::Win32Pictures pictures;
    win32::Win32Clipboard clipboard(pictures);
    ASSERT_TRUE(clipboard.setText("#1A2B3C"));
    EXPECT_EQ(pasted(), L"#1A2B3C");
    ASSERT_TRUE(clipboard.setText("&H003C2B1A& gr\xc3\xbcn"));
    EXPECT_EQ(pasted(), L"&H003C2B1A& gr\u00fcn");
}

TEST(Clipboard, AClipboardHeldOpenElsewhereRefusesTheText) {
    win32::Win32Pictures pictures;
    win32::Win32Clipboard clipboard(pictures);
    ASSERT_TRUE(clipboard.setText("before"));
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(other));
    EXPECT_FALSE(clipboard.setText("after"));
    CloseClipboard();
    DestroyWindow(other);
    EXPECT_EQ(pasted(), L"before");
}

}  // namespace
