// A dialog's window on a desktop of more than 96 dpi, under Wine: the about box laid out,
// lettered and drawn at the monitor's scale, and at the new scale after WM_DPICHANGED.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <vector>

#include "backends/win32/dialog_window.h"
#include "chrome/frmAbout.h"
#include "forms/form_paint.h"
#include "support/desktop_dpi.h"

namespace {

constexpr forms::TwipsPerPixel kTpp{15, 15};

void pump() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

std::vector<HWND> childrenOf(HWND parent) {
    std::vector<HWND> all;
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) all.push_back(w);
    return all;
}

// Where a child lies in its parent's client area.
forms::Rect placeOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

SIZE clientSize(HWND w) {
    RECT r;
    GetClientRect(w, &r);
    return {r.right, r.bottom};
}

LONG fontHeight(HWND w) {
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    return lf.lfHeight;
}

class ScaledAboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(n, 1) << "run with run_gtest.sh --log-pixels 192";
        form.show();
        UpdateWindow(window.hwnd());
        pump();
    }

    // The places, sizes and fonts of the about box at scale `s`, as the 96-dpi layout
    // (the about box's own test) times `s`.
    void expectLayoutAt(int32_t s) {
        HWND dialog = window.hwnd();
        const SIZE client = clientSize(dialog);
        EXPECT_EQ(client.cx, form.pixelBounds().w * s);
        EXPECT_EQ(client.cy, form.pixelBounds().h * s);
        const std::vector<HWND> children = childrenOf(dialog);
        ASSERT_EQ(children.size(), 10u);
        EXPECT_EQ(placeOf(children[0]), (forms::Rect{8 * s, 2 * s, 33 * s, 35 * s})) << "the picture";
        EXPECT_EQ(placeOf(children[8]), (forms::Rect{56 * s, 162 * s, 215 * s, 145 * s})) << "the frame";
        const std::vector<HWND> inside = childrenOf(children[8]);
        ASSERT_EQ(inside.size(), 7u);
        EXPECT_EQ(placeOf(inside[0]), (forms::Rect{6 * s, 20 * s, 59 * s, 15 * s})) << "a label in the frame";
        // The dialog's font at 96 dpi, times the scale, on labels and on the button.
        EXPECT_EQ(fontHeight(children[1]), -forms::fontPixels(form.font(), s));
        EXPECT_EQ(fontHeight(children[9]), -forms::fontPixels(form.font(), s));
    }

    const int32_t n = static_cast<int32_t>(testing_support::desktopDpi() / 96);
    FrmAbout form{kTpp};
    win32::DialogWindow window{form};
};

TEST_F(ScaledAboutTest, IsLaidOutAndLetteredAtTheMonitorsScale) {
    EXPECT_EQ(form.scale(), n);
    expectLayoutAt(n);
}

TEST_F(ScaledAboutTest, ItsPictureIsEnlargedPixelForPixelAndItsLinesAreAsWideAsAClientPixel) {
    HWND picture = childrenOf(window.hwnd())[0];
    HDC dc = GetDC(picture);
    std::set<COLORREF> colours;
    int blocksApart = 0;
    for (int y = 0; y < 35; ++y) {
        for (int x = 0; x < 33; ++x) {
            const COLORREF c = GetPixel(dc, x * n, y * n);
            colours.insert(c);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) blocksApart += GetPixel(dc, x * n + i, y * n + j) != c;
        }
    }
    ReleaseDC(picture, dc);
    EXPECT_GT(colours.size(), 10u) << "the picture shows";
    EXPECT_EQ(blocksApart, 0) << "each of the picture's pixels is an n x n block";

    // The dash-dot line down at x = 50 from y = 2 to 34: columns 50n to 50n + n - 1 alike,
    // dashes there, nothing beside them.
    HDC face = GetDC(window.hwnd());
    const COLORREF back = GetPixel(face, 50 * n - 1, 10 * n);
    int inked = 0, uneven = 0, beside = 0;
    for (int y = 2 * n; y < 35 * n; ++y) {
        const COLORREF c = GetPixel(face, 50 * n, y);
        inked += c != back;
        for (int i = 1; i < n; ++i) uneven += GetPixel(face, 50 * n + i, y) != c;
        beside += (GetPixel(face, 50 * n - 1, y) != back) + (GetPixel(face, 50 * n + n, y) != back);
    }
    ReleaseDC(window.hwnd(), face);
    EXPECT_GT(inked, 10 * n) << "the line's dashes show";
    EXPECT_EQ(uneven, 0) << "the line is n device pixels wide";
    EXPECT_EQ(beside, 0) << "and no wider";
}

TEST_F(ScaledAboutTest, FollowsTheMonitorsNewDpi) {
    const RECT suggested{40, 30, 40 + 300, 30 + 400};
    SendMessageW(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form.scale(), 1);
    RECT outer;
    GetWindowRect(window.hwnd(), &outer);
    EXPECT_EQ(outer.left, 40);
    EXPECT_EQ(outer.top, 30);
    expectLayoutAt(1);

    SendMessageW(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(96 * n, 96 * n), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form.scale(), n);
    expectLayoutAt(n);
}

}  // namespace
