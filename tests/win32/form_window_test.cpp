// The skinned forms' native windows under Wine: what the desktop sees of them (styles,
// place, shape, stacking, pixels, tooltips, caption and icon), the pointer reaching the
// form, the system's move, the timers in the program's and a message box's loops, and the
// end of the session.

// The stacking service's header first: it holds the tray's message numbers, which
// <windows.h> has as macros.
#include "backends/win32/window_stacking.h"

#include "app/program_icons.h"
#include "backends/win32/form_painter.h"
#include "backends/win32/form_window.h"
#include "backends/win32/window_region.h"
#include "backends/win32/session_end.h"
#include "backends/win32/timer_pump.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/timeout_scale.h"
#include "win32/window_queries.h"

namespace {

using forms::Rect;

// Three different channel values, so a mix-up of red and blue would show in the pixel comparisons.
constexpr forms::Colour kBack = forms::rgb(10, 20, 30);
// 1440 twips make an inch, so at 96 dpi a pixel is 15 twips: the form's left edge of 200 pixels is
// set as 3000.
constexpr forms::TwipsPerPixel kTpp{15.0f, 15.0f};

// Pumps the thread's messages until `done` or two seconds (LENTIX_TIMEOUT_SCALE stretches
// them) have passed; false on timeout.
bool pumpUntil(const std::function<bool()>& done) {
    // The limit is a time of day rather than a count of rounds, so a queue that keeps filling
    // cannot stretch the wait: the deadline is looked at once between two drains of the queue.
    const ULONGLONG deadline = GetTickCount64() + testing_support::scaledMilliseconds(2000);
    while (!done()) {
        if (GetTickCount64() > deadline) return false;
        // Waits without spinning until a message arrives, but at most 10 ms, so that `done` is
        // asked again even when it depends on something that sends no message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return true;
}

// Whether the thread's queue holds nothing more: no input, paint, timer or posted message.
bool idle() { return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0; }

// Pumps until the thread is idle: what showing or enabling a window set going is handled.
void pumpUntilIdle() { pumpUntil(idle); }

// Reads one client pixel as the window shows it. UpdateWindow first has a pending WM_PAINT handled
// at once; without it the pixel could still be the one from before the last change. A hidden
// window has nothing to read, so the tests show the form first.
COLORREF pixelOf(HWND hwnd, int x, int y) {
    UpdateWindow(hwnd);
    HDC dc = GetDC(hwnd);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return c;
}

// GetPixel returns a COLORREF, whose top byte is zero and whose lowest byte is red. Dropping the
// top byte of the form's colour makes the two comparable: rgb(10, 20, 30) becomes 0x1E140A.
COLORREF ref(forms::Colour c) { return c & 0xFFFFFF; }

// A small skinned form 120 x 80 pixels at (200, 150), where nothing else lies.
struct SmallForm {
    // The bounds are set before a FormWindow is made from the form, so the window has to take them
    // over at its creation and not through a later change.
    SmallForm() {
        form.setBackColour(kBack);
        form.setLeft(200 * kTpp.x);
        form.setTop(150 * kTpp.y);
        form.setWidth(120 * kTpp.x);
        form.setHeight(80 * kTpp.y);
    }
    forms::Form form{"frmTest", kTpp};
};

// The order of construction matters here: the SmallForm base comes before the members, so `form`
// is complete when `window` is made from it, and `window` is destroyed before the form it refers
// to.
class FormWindowTest : public ::testing::Test, public SmallForm {
protected:
    win32::FormWindow window{form};
    HWND hwnd = window.hwnd();
};

TEST_F(FormWindowTest, IsAPopupToolWindowAtThePixelBoundsShownWithTheForm) {
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    const LONG ex = GetWindowLongW(hwnd, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME; comparing with 0 asks that
    // neither is set.
    EXPECT_EQ(style & WS_CAPTION, 0) << "no frame of the desktop's";
    EXPECT_EQ(style & WS_THICKFRAME, 0);
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW) << "no taskbar button";
    EXPECT_EQ(windowRect(hwnd), (Rect{200, 150, 120, 80}));
    EXPECT_FALSE(IsWindowVisible(hwnd)) << "hidden until the form is shown";

    // Taken before the form is shown, to be compared after the show, the move and the resize: none
    // of them may change which window has the keyboard.
    const HWND foreground = GetForegroundWindow();
    form.show();
    EXPECT_TRUE(IsWindowVisible(hwnd));
    form.setLeft(300 * kTpp.x);
    form.setHeight(90 * kTpp.y);
    EXPECT_EQ(windowRect(hwnd), (Rect{300, 150, 120, 90}));
    EXPECT_EQ(GetForegroundWindow(), foreground) << "shown and placed by the program, it takes no keyboard";
    form.hide();
    EXPECT_FALSE(IsWindowVisible(hwnd));
}

TEST_F(FormWindowTest, MovesMadeOutsideTheProgramReachTheForm) {
    form.show();
    // Moves the native window directly, past the form's own setters, as another program or the
    // desktop would. SWP_NOSIZE makes the call ignore the two zeros given as its size. The form
    // must then read 321 pixels, which is 4815 twips.
    SetWindowPos(hwnd, nullptr, 321, 123, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(form.pixelBounds(), (Rect{321, 123, 120, 80}));
    EXPECT_EQ(form.left(), 321 * kTpp.x);
    EXPECT_EQ(windowRect(hwnd), (Rect{321, 123, 120, 80})) << "the form only records the place";
}

TEST_F(FormWindowTest, ShapeIsTheFormsRegion) {
    EXPECT_TRUE(shapeOf(hwnd).empty()) << "no region: the whole rectangle, no window region";

    forms::Region notched;
    // A run holds its first column and the one after its last, so these two keep columns 0 to 49
    // and 60 to 119 and cut the notch at 50 to 59.
    const forms::Run top[] = {{0, 50}, {60, 120}};
    const forms::Run rest[] = {{0, 120}};
    notched.addRow(0, top);
    notched.addRow(1, top);
    for (int y = 2; y < 80; ++y) notched.addRow(y, rest);
    form.setRegion(notched);
    EXPECT_EQ(shapeOf(hwnd), notched.rects());

    form.setRegion(forms::Region{});
    // GetWindowRgn copies into a region that must exist already, hence the empty one made here.
    // Its result tells two cases apart: NULLREGION for a region without pixels, ERROR for a window
    // that has no region at all.
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(hwnd, rgn), NULLREGION) << "an empty region leaves the window no pixel";
    DeleteObject(rgn);
}

// A picture of side x side pixels alternating between the transparent colour and another.
forms::Region checkerboard(int32_t side) {
    forms::Region region;
    std::vector<forms::Run> runs;
    for (int32_t y = 0; y < side; ++y) {
        runs.clear();
        // Row 0 starts at column 1 and row 1 at column 0, so a pixel is kept when x + y is odd.
        // Runs of one pixel never touch, and neighbouring rows differ, so no two of them can merge
        // into a larger rectangle.
        for (int32_t x = (y + 1) % 2; x < side; x += 2) runs.push_back({x, x + 1});
        region.addRow(y, runs);
    }
    return region;
}

// The checkerboard's pixels at its corners and middle, kept or cut.
void expectCheckerboard(HRGN rgn, int32_t side) {
    // The points hold for an even `side`: the last column e is then odd and is kept in row 0. With
    // side 200, m is 100 and e is 199, so (199, 0) and (100, 99) are kept while (198, 0) and (99,
    // 99) are cut. The point (side, 1) has an odd sum and is cut because it lies past the right
    // edge.
    const int m = side / 2, e = side - 1;
    const struct { int x, y; } kept[] = {{1, 0}, {0, 1}, {e, 0}, {m, m - 1}, {0, e}, {e - 1, e}};
    const struct { int x, y; } cut[] = {{0, 0}, {1, 1}, {e - 1, 0}, {m - 1, m - 1}, {e, e}, {side, 1}};
    for (const auto& p : kept) EXPECT_TRUE(PtInRegion(rgn, p.x, p.y)) << p.x << "," << p.y;
    for (const auto& p : cut) EXPECT_FALSE(PtInRegion(rgn, p.x, p.y)) << p.x << "," << p.y;
    // With a null buffer GetRegionData returns the size it would need: a header and one RECT for
    // each rectangle. This catches pieces lost between the sampled points. For side 200 there are
    // 200 rows of 100 pixels, so 20,000 rectangles.
    EXPECT_EQ(GetRegionData(rgn, 0, nullptr), sizeof(RGNDATAHEADER) + checkerboard(side).rects().size() * sizeof(RECT));
}

// A dithered skin picture of 2048 x 2048: two million rectangles, far more than one
// region is made of at once.
TEST(WindowRegionTest, AHugeDitheredRegionIsMadeWhole) {
    // The region goes to no window here, so it stays the test's own and is deleted at the end. Its
    // 2048 rows of 1024 single pixels make 2,097,152 rectangles.
    HRGN rgn = win32::makeWindowRegion(checkerboard(2048));
    ASSERT_TRUE(rgn);
    expectCheckerboard(rgn, 2048);
    DeleteObject(rgn);
}

TEST_F(FormWindowTest, ADitheredRegionOfManyPiecesIsTheWindowsShape) {
    // The form is given the size of the picture, so the region's last row and column still lie
    // inside the window.
    form.setWidth(200 * kTpp.x);
    form.setHeight(200 * kTpp.y);
    ASSERT_TRUE(form.setRegion(checkerboard(200)));
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    // The window keeps its own region; this is a copy in the test's handle, which the test
    // therefore deletes.
    ASSERT_EQ(GetWindowRgn(hwnd, rgn), COMPLEXREGION);
    expectCheckerboard(rgn, 200);
    DeleteObject(rgn);
}

// Wine's X11 driver would end the program at a region this long: the window refuses it.
TEST_F(FormWindowTest, UnderWineAHugeRegionIsRefusedAndTheWindowKeepsItsRectangle) {
    // A small region is accepted first, so there is an old shape that could wrongly survive. After
    // the refusal neither the form nor the window may still have it.
    form.setRegion(checkerboard(8));
    form.setWidth(2048 * kTpp.x);
    form.setHeight(2048 * kTpp.y);
    form.show();
    EXPECT_FALSE(form.setRegion(checkerboard(2048)));
    EXPECT_FALSE(form.region());
    EXPECT_TRUE(shapeOf(hwnd).empty()) << "no window region: the whole rectangle";
    EXPECT_TRUE(pumpUntil([] { return true; }));
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

// The controls overlap on purpose and are then sampled at points where a wrong order, a missed
// clip or a drawn hidden label would give another colour.
TEST_F(FormWindowTest, PaintsSurfaceThenLabelsThenPictureBoxes) {
    forms::Label opaque(form, "lblOpaque");
    opaque.move(10, 10, 30, 12);
    opaque.setBackColour(forms::rgb(200, 0, 0));
    forms::Label text(form, "lblText");
    text.move(10, 40, 60, 20);
    // Back style 0 leaves the label's background unpainted, so in its area pixels that differ from
    // kBack come from the caption's letters.
    text.setBackStyle(0);
    text.setForeColour(forms::rgb(255, 255, 255));
    text.setFontSize(12);
    text.setCaption("WWWWWWWWWWWW");  // far wider than the label
    forms::PictureBox box(form, "picBox");
    // The box covers columns 30 to 49 and rows 15 to 34, the label columns 10 to 39 and rows 10 to
    // 21. The point (35, 20) lies in both and shows which was painted last; (12, 12) lies in the
    // label alone.
    box.move(30, 15, 20, 20);  // over the opaque label's right part
    box.setBackColour(forms::rgb(0, 200, 0));
    forms::Label hidden(form, "lblHidden");
    hidden.move(90, 10, 20, 20);
    hidden.setBackColour(forms::rgb(0, 0, 200));
    hidden.setVisible(false);
    form.show();

    EXPECT_EQ(pixelOf(hwnd, 100, 70), ref(kBack)) << "the surface";
    EXPECT_EQ(pixelOf(hwnd, 12, 12), ref(forms::rgb(200, 0, 0))) << "an opaque label's back colour";
    EXPECT_EQ(pixelOf(hwnd, 35, 20), ref(forms::rgb(0, 200, 0))) << "a picture box above a label";
    EXPECT_EQ(pixelOf(hwnd, 95, 15), ref(kBack)) << "a hidden label";
    // Counts pixels instead of comparing fixed ones, since the exact shape of the letters depends
    // on the font the system supplies.
    int lit = 0;
    for (int y = 40; y < 60; ++y)
        for (int x = 10; x < 70; ++x) lit += pixelOf(hwnd, x, y) != ref(kBack);
    EXPECT_GT(lit, 20) << "the caption of a transparent label";
    // The label ends at column 70, its left edge 10 plus its width 60. The same rows are searched
    // in the 20 columns beyond, where a caption that was not clipped would run on.
    int spilt = 0;
    for (int y = 40; y < 60; ++y)
        for (int x = 70; x < 90; ++x) spilt += pixelOf(hwnd, x, y) != ref(kBack);
    EXPECT_EQ(spilt, 0) << "a caption is cut at its label's edge";

    // What the form paints shows once its rectangle alone has been invalidated.
    UpdateWindow(hwnd);
    forms::Image yellow(6, 4, forms::rgb(250, 250, 0));
    form.paintPicture(yellow, {80, 60, 6, 4}, 0, 0);
    // The update rectangle must be read before pixelOf is called again, because the painting done
    // there empties it. The last argument, FALSE, asks for no erasing of the background.
    RECT update;
    ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_EQ((Rect{update.left, update.top, update.right - update.left, update.bottom - update.top}), (Rect{80, 60, 6, 4}));
    EXPECT_EQ(pixelOf(hwnd, 82, 61), ref(forms::rgb(250, 250, 0)));
}

// Two rectangles far apart are painted and copied each on its own: what lies between them on
// the target is left as it was.
TEST(FormPainterTest, CopiesEachRectangleOfTheAreaAndNothingBetween) {
    // The painter is used here without a native window: it paints into a memory bitmap, with a
    // region made by hand in place of the one a WM_PAINT would bring.
    SmallForm small;
    HDC screen = GetDC(nullptr);
    HDC target = CreateCompatibleDC(screen);
    // Made to match the screen's device context. A new memory context holds a one-colour bitmap,
    // and a bitmap made to match that would be monochrome.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 120, 80);
    ReleaseDC(nullptr, screen);
    // The former bitmap is kept so that it can be selected back at the end: a bitmap cannot be
    // deleted while a device context holds it.
    HGDIOBJ old = SelectObject(target, bitmap);
    const RECT all{0, 0, 120, 80};
    // The form paints no magenta, so a pixel that still has this colour was not touched by the
    // painter.
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(target, &all, magenta);
    DeleteObject(magenta);
    // A region leaves out its right and bottom edges, so this one ends at pixel 11 and (12, 12) is
    // just outside. The points tested between the two rectangles lie inside the box that bounds
    // both, so painting that whole box would fail.
    HRGN area = CreateRectRgn(2, 2, 12, 12);
    HRGN second = CreateRectRgn(100, 60, 110, 70);
    CombineRgn(area, area, second, RGN_OR);

    win32::FormPainter painter;
    painter.paint(target, small.form, area);
    EXPECT_EQ(GetPixel(target, 5, 5), ref(kBack)) << "the first rectangle";
    EXPECT_EQ(GetPixel(target, 105, 65), ref(kBack)) << "the second";
    for (const auto& [x, y] : {std::pair{50, 30}, {20, 5}, {105, 20}, {12, 12}})
        EXPECT_EQ(GetPixel(target, x, y), RGB(255, 0, 255)) << x << "," << y << " lies between them";

    DeleteObject(second);
    DeleteObject(area);
    SelectObject(target, old);
    DeleteObject(bitmap);
    DeleteDC(target);
}

TEST_F(FormWindowTest, APictureBoxAcrossTheWindowsCornerShowsItsPartInside) {
    forms::PictureBox box(form, "picBox");
    box.setAutoRedraw(true);
    box.move(-30, -20, 60, 50);
    // The window's corner cuts 30 columns off the box's left and 20 rows off its top. Of its 60 x
    // 50 pixels, 30 x 30 remain, starting at (30, 20) in the box's own coordinates.
    ASSERT_EQ(box.imageArea(), (Rect{30, 20, 30, 30})) << "the image holds the part inside the window";
    // Each of the box's pixels carries its own place in the box.
    for (int32_t y = 0; y < box.image().height(); ++y)
        for (int32_t x = 0; x < box.image().width(); ++x)
            box.image().setPixel(x, y, forms::rgb(box.imageArea().x + x, box.imageArea().y + y, 77));
    box.refresh();
    form.show();

    // Window pixel (0, 0) must show the box's pixel (30, 20), so red is x + 30 and green is y +
    // 20. An image drawn with a wrong offset would give other numbers at these points.
    for (const auto& [x, y] : {std::pair{0, 0}, {29, 0}, {0, 29}, {17, 23}, {29, 29}})
        EXPECT_EQ(pixelOf(hwnd, x, y), ref(forms::rgb(x + 30, y + 20, 77))) << x << "," << y;
    EXPECT_EQ(pixelOf(hwnd, 30, 10), ref(kBack)) << "right of the box";
    EXPECT_EQ(pixelOf(hwnd, 10, 30), ref(kBack)) << "below the box";
}

TEST_F(FormWindowTest, ToolTipsFollowTheControls) {
    // Asks the native tooltip control itself for its tools, in its own order, as pairs of
    // rectangle and text. The test so sees what was registered there and not what the form
    // believes.
    const auto tools = [this] {
        std::vector<std::pair<Rect, std::wstring>> out;
        const auto n = SendMessageW(window.toolTips(), TTM_GETTOOLCOUNT, 0, 0);
        for (LRESULT i = 0; i < n; ++i) {
            wchar_t text[80] = L"";
            TOOLINFOW t{};
            // The size of the structure without its last member, lpReserved. The older common
            // controls, which a program without a manifest gets, refuse the larger size.
            t.cbSize = TTTOOLINFOW_V2_SIZE;
            t.lpszText = text;
            SendMessageW(window.toolTips(), TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&t));
            out.push_back({{t.rect.left, t.rect.top, t.rect.right - t.rect.left, t.rect.bottom - t.rect.top}, text});
        }
        return out;
    };
    forms::Label exit(form, "lblExit");
    exit.move(90, 5, 20, 16);
    forms::Label plain(form, "lblPlain");
    plain.move(10, 5, 20, 16);
    forms::PictureBox zoom(form, "picZoom");
    zoom.move(10, 30, 50, 40);
    EXPECT_TRUE(tools().empty()) << "no control has a tip yet";

    exit.setToolTipText("Exit");
    zoom.setToolTipText("Magnified view");
    using Tools = std::vector<std::pair<Rect, std::wstring>>;
    EXPECT_EQ(tools(), (Tools{{{10, 30, 50, 40}, L"Magnified view"}, {{90, 5, 20, 16}, L"Exit"}}))
        << "picture boxes lie above labels, so their tools come first";

    exit.move(80, 5, 20, 16);
    exit.setToolTipText("Quit");
    // Hiding the box must take its tool away as well, or its tip would still appear over the bare
    // surface. The label's tool stays, with both its new place and its new text.
    zoom.setVisible(false);
    EXPECT_EQ(tools(), (Tools{{{80, 5, 20, 16}, L"Quit"}}));
}

TEST_F(FormWindowTest, CaptionIconAndEnabledState) {
    form.setCaption(":: Lentix ::");
    wchar_t text[40] = L"";
    GetWindowTextW(hwnd, text, 40);
    EXPECT_EQ(std::wstring(text), L":: Lentix ::");

    form.setIcon(ProgramIcon());
    for (const auto& [which, metric] : {std::pair{ICON_SMALL, SM_CXSMICON}, std::pair{ICON_BIG, SM_CXICON}}) {
        HICON icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, which, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        // GetIconInfo makes new bitmaps for the colours and the mask, and the caller has to delete
        // both. The icon itself stays with the window and is not destroyed here.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bm{};
        GetObjectW(info.hbmColor, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, GetSystemMetrics(metric));
        EXPECT_EQ(bm.bmBitsPixel, 32) << "with its opacity";
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }

    form.setEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(hwnd));
    form.setEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(hwnd));
}

TEST_F(FormWindowTest, PointerMessagesReachTheFormWithButtonsAndShift) {
    forms::Label button(form, "lblButton");
    button.move(10, 10, 40, 20);
    std::vector<std::string> heard;
    // Makes one handler for each kind of event, all writing to the same list, so the final
    // comparison checks the order across handlers as well as the values: name, button, shift
    // state, then x,y.
    const auto record = [&heard](const char* what) {
        return [&heard, what](int16_t b, int16_t s, float x, float y) {
            heard.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                            std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
        };
    };
    button.onMouseDown = record("down");
    button.onMouseUp = record("up");
    button.onMouseMove = record("move");
    button.onClick = [&heard] { heard.push_back("click"); };
    button.onDblClick = [&heard] { heard.push_back("dblclick"); };
    form.show();

    // Messages carry window coordinates, but the label hears its own: with the label at (10, 10),
    // the point (15, 12) arrives as 5,2.
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(15, 12));
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(15, 12));
    EXPECT_EQ(GetCapture(), hwnd) << "the pointer is held during a press";
    // Held, the pointer may leave the window: the press's control still hears it.
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, 100));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(16, 13));
    EXPECT_EQ(GetCapture(), nullptr);
    // Windows sends this message in place of the second press. The label therefore hears
    // "dblclick" and then "up", with no second "down" or "click".
    SendMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(16, 13));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(16, 13));
    // The right button is 2 and Ctrl is 2 in the shift state, as the left button and Shift are 1
    // each. A release of the right button makes no click.
    SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL, MAKELPARAM(20, 20));
    SendMessageW(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(20, 20));
    EXPECT_EQ(heard, (std::vector<std::string>{"move 0 0 5,2", "down 1 1 5,2", "move 1 0 -15,90", "up 1 0 6,3", "click",
                                               "dblclick", "up 1 0 6,3", "down 2 2 10,10", "up 2 0 10,10"}));
}

TEST_F(FormWindowTest, TheWheelReachesTheFormInWholeNotches) {
    forms::Label label(form, "lblOver");
    label.move(0, 0, 120, 80);
    std::vector<int32_t> heard;
    form.onMouseWheel = [&heard](int32_t notches, int16_t) { heard.push_back(notches); };
    form.show();
    // The wheel's point is on the screen; the window is at (200, 150).
    const LPARAM at = MAKELPARAM(230, 170);
    // The turn travels in the high word of wParam as a signed 16-bit number, so a turn of -240 has
    // to be read back with its sign to give -2.
    const auto turn = [&](int delta) { SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), at); };
    turn(WHEEL_DELTA);
    turn(-2 * WHEEL_DELTA);
    // A high-resolution wheel's parts of a notch add up, a turn back taking them away.
    turn(WHEEL_DELTA / 2);
    // With WHEEL_DELTA at 120 the sum runs 60, 90, 60 and 120, so these four turns together give
    // one notch, at the last of them.
    turn(WHEEL_DELTA / 4);
    turn(-WHEEL_DELTA / 4);
    turn(WHEEL_DELTA / 2);
    EXPECT_EQ(heard, (std::vector<int32_t>{1, -2, 1})) << "over a label too: the whole window hears it";
}

TEST_F(FormWindowTest, AWindowHiddenByItsPressLetsThePointerGo) {
    // A double-click on the shade window hides it and shows the main window in its place;
    // the release may never come to the hidden window.
    SmallForm instead;
    win32::FormWindow insteadWindow(instead.form);
    form.show();
    // A double-click's message also takes the capture. No release is sent afterwards, so hiding
    // the window is what has to give the pointer back.
    SendMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(15, 12));
    ASSERT_EQ(GetCapture(), hwnd);
    form.hide();
    instead.form.show();
    EXPECT_EQ(GetCapture(), nullptr) << "the hidden window would take the next press";
}

// The real input path: presses and moves as the desktop delivers them.
void sendInput(std::initializer_list<std::pair<DWORD, POINT>> events) {
    // Sends real input through the system instead of messages to a window, so the system itself
    // picks the window, activates it and tracks the pointer. The points are screen pixels.
    std::vector<INPUT> inputs;
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    for (const auto& [flags, at] : events) {
        INPUT i{};
        i.type = INPUT_MOUSE;
        // Absolute input spans the screen in 65536 steps. Adding 1 keeps the way back to pixels
        // from rounding down to the one before: on a screen 1000 wide, 210 becomes 13763 + 1, and
        // 13764 * 1000 / 65536 is 210.02, so pixel 210.
        i.mi.dx = MulDiv(at.x, 65536, w) + 1;
        i.mi.dy = MulDiv(at.y, 65536, h) + 1;
        // Presses and releases carry a position too, so each happens at its own point and not
        // where the pointer was left.
        i.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        inputs.push_back(i);
    }
    // One call for all the events, so no other input can come between them.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

TEST_F(FormWindowTest, DragMoveFollowsThePointerUntilTheButtonIsUp) {
    win32::WindowStacking stacking;
    stacking.add(window);
    bool released = false;
    form.onMouseDown = [&](int16_t b, int16_t, float, float) {
        if (b == forms::vbLeftButton) stacking.dragMove(form);
    };
    form.onMouseUp = [&](int16_t, int16_t, float, float) { released = true; };
    form.onClick = [&] { released = true; };
    form.show();
    pumpUntilIdle();

    // The press is at (10, 10) inside the window. The pointer ends 40 pixels further right and 30
    // further down, so the window must go from (200, 150) to (240, 180).
    sendInput({{0, {210, 160}}, {MOUSEEVENTF_LEFTDOWN, {210, 160}}, {0, {225, 170}}, {0, {250, 190}},
               {MOUSEEVENTF_LEFTUP, {250, 190}}});
    ASSERT_TRUE(pumpUntil([&] { return form.pixelBounds().x != 200; })) << "the window did not move";
    // The last move and whatever input the move left behind are handled.
    pumpUntil([&] { return windowRect(hwnd) == Rect{240, 180, 120, 80} && idle(); });
    EXPECT_EQ(windowRect(hwnd), (Rect{240, 180, 120, 80}));
    EXPECT_EQ(form.pixelBounds(), (Rect{240, 180, 120, 80}));
    EXPECT_FALSE(released) << "the press that started the move delivers nothing more";
    EXPECT_EQ(GetForegroundWindow(), hwnd) << "the press activated the window, as it does any";
}

TEST_F(FormWindowTest, APressGivesTheWindowTheKeyboardAndItsKeysReachTheForm) {
    std::vector<std::pair<int16_t, int16_t>> keys;
    form.onKeyDown = [&keys](int16_t code, int16_t shift) { keys.emplace_back(code, shift); };
    form.show();
    pumpUntilIdle();
    // Showing the form must not have activated it, otherwise the press below would prove nothing.
    ASSERT_NE(GetForegroundWindow(), hwnd);
    sendInput({{MOUSEEVENTF_LEFTDOWN, {260, 190}}, {MOUSEEVENTF_LEFTUP, {260, 190}}});
    ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == hwnd && GetFocus() == hwnd; }))
        << "the press did not give the window the keyboard";
    std::vector<INPUT> typed;
    // Six events, but three keys going down, and only those reach onKeyDown. Ctrl's own press
    // already counts Ctrl as held, C has it too, and the plus key comes after Ctrl's release, so
    // its shift state is 0.
    for (const auto& [vk, up] : std::initializer_list<std::pair<WORD, bool>>{
             {VK_CONTROL, false}, {'C', false}, {'C', true}, {VK_CONTROL, true}, {VK_ADD, false}, {VK_ADD, true}}) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
        i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        typed.push_back(i);
    }
    SendInput(static_cast<UINT>(typed.size()), typed.data(), sizeof(INPUT));
    // The result is not checked, because on a timeout the comparison below fails and prints the
    // keys that did arrive.
    pumpUntil([&] { return keys.size() >= 3; });
    const std::vector<std::pair<int16_t, int16_t>> want{
        {VK_CONTROL, forms::vbCtrlMask}, {'C', forms::vbCtrlMask}, {forms::vbKeyAdd, 0}};
    EXPECT_EQ(keys, want);
}

TEST_F(FormWindowTest, ThePointersLeaveIsAMoveOverTheSurfaceAndACloseIsToldToTheForm) {
    forms::Label button(form, "lblButton");
    button.move(10, 10, 40, 20);
    std::vector<std::string> heard;
    button.onMouseMove = [&heard](int16_t, int16_t, float, float) { heard.push_back("button"); };
    form.onMouseMove = [&heard](int16_t b, int16_t, float x, float y) {
        heard.push_back("surface " + std::to_string(b) + " " + std::to_string(static_cast<int>(x)) + "," +
                        std::to_string(static_cast<int>(y)));
    };
    int closes = 0;
    form.onCloseRequest = [&closes] { ++closes; };
    // The pointer is first put well outside the form, so that the next input truly enters the
    // window and the later one truly leaves it.
    sendInput({{0, {600, 500}}});
    form.show();
    pumpUntilIdle();

    sendInput({{0, {215, 162}}});
    ASSERT_TRUE(pumpUntil([&] { return !heard.empty(); })) << "the move over the button did not arrive";
    sendInput({{0, {600, 500}}});
    ASSERT_TRUE(pumpUntil([&] { return heard.size() >= 2; })) << "the leave did not arrive";
    pumpUntilIdle();
    // The leave has no position of its own. The form hears it as a move without buttons at the
    // last point inside, (15, 12), given to the surface and not to the button, so that a
    // highlighted button can be put back.
    EXPECT_EQ(heard, (std::vector<std::string>{"button", "surface 0 15,12"}));

    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(IsWindowVisible(hwnd)) << "the program alone hides its windows";
}

TEST_F(FormWindowTest, AWindowShownInPlaceOfTheOneWithTheKeyboardTakesItOver) {
    // The shade window's part: shown by the click that hides this one.
    SmallForm instead;
    win32::FormWindow insteadWindow(instead.form);
    // Hiding first and showing second, within one click, is the case under test: the keyboard must
    // pass from the window that goes to the one that comes.
    form.onClick = [&] {
        form.hide();
        instead.form.show();
    };
    form.show();
    pumpUntilIdle();
    sendInput({{MOUSEEVENTF_LEFTDOWN, {260, 190}}, {MOUSEEVENTF_LEFTUP, {260, 190}}});
    ASSERT_TRUE(pumpUntil([&] { return instead.form.visible(); }));
    pumpUntilIdle();
    EXPECT_EQ(GetForegroundWindow(), insteadWindow.hwnd());

    // Hidden, then shown by a later message (a restore from the tray): it takes nothing.
    instead.form.hide();
    pumpUntilIdle();
    const HWND foreground = GetForegroundWindow();
    // WM_NULL asks nothing of the window. It is there to be handled after the click, so that the
    // show below no longer belongs to the same message as the hide.
    PostMessageW(hwnd, WM_NULL, 0, 0);
    Sleep(20);
    pumpUntilIdle();
    form.show();
    EXPECT_EQ(GetForegroundWindow(), foreground);
}

TEST_F(FormWindowTest, APressOnTheDisabledWindowIsToldToTheStacking) {
    int told = 0;
    window.onPressWhileDisabled = [&told] { ++told; };
    form.show();
    // Disabled after it is shown, as when a dialog opens over it. The system gives a disabled
    // window no button messages, so the press is heard through the callback and not through the
    // form's handlers.
    form.setEnabled(false);
    pumpUntilIdle();
    sendInput({{MOUSEEVENTF_LEFTDOWN, {260, 190}}, {MOUSEEVENTF_LEFTUP, {260, 190}}});
    EXPECT_TRUE(pumpUntil([&told] { return told > 0; }));
}

TEST(StackingTest, TopmostAndBackWithoutShowingOrActivating) {
    // Both windows are registered with the stacking service, but only the first is shown. Changing
    // the order of either must leave its visibility alone.
    SmallForm shown, hidden;
    win32::FormWindow a(shown.form), b(hidden.form);
    win32::WindowStacking stacking;
    stacking.add(a);
    stacking.add(b);
    shown.form.show();
    const auto topmost = [](HWND h) { return (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    const HWND foreground = GetForegroundWindow();

    stacking.setTopmost(shown.form);
    stacking.setTopmost(hidden.form);
    EXPECT_TRUE(topmost(a.hwnd()));
    EXPECT_TRUE(topmost(b.hwnd()));
    EXPECT_FALSE(IsWindowVisible(b.hwnd())) << "a hidden window stays hidden";
    EXPECT_EQ(windowRect(a.hwnd()), (Rect{200, 150, 120, 80})) << "nor does it move";

    stacking.clearTopmost(shown.form);
    EXPECT_FALSE(topmost(a.hwnd()));
    EXPECT_TRUE(IsWindowVisible(a.hwnd()));
    EXPECT_EQ(GetForegroundWindow(), foreground) << "no window was activated";
}

class TickingForm : public forms::Form {
public:
    // The member `timer` is already constructed when this body runs, so it can be handed to the
    // base class, whose timers() the test then walks.
    TickingForm() : Form("frmTicking", kTpp) { addTimer(timer); }
    forms::Timer timer;
};

TEST(TimerPumpTest, TicksAtTheIntervalInTheProgramsLoopAndFollowsItsChanges) {
    TickingForm f;
    f.timer.interval = 10;
    int ticks = 0;
    ULONGLONG slowFrom = 0;
    f.timer.onTimer = [&] {
        // The third tick changes its own timer from inside the handler, which is how the program's
        // loop meets such a change: the pump must use 300 for the wait that follows, not the old
        // 10.
        if (++ticks == 3) {
            f.timer.interval = 300;
            slowFrom = GetTickCount64();
        }
    };
    win32::TimerPump pump;
    for (forms::Timer* t : f.timers()) pump.add(*t);
    ASSERT_TRUE(pumpUntil([&] { return ticks >= 3; }));
    ASSERT_TRUE(pumpUntil([&] { return ticks >= 4; }));
    // The limit is 250 and not 300 because the tick counter moves in steps of several
    // milliseconds. There is no upper limit, so a slow machine does not fail the test.
    EXPECT_GE(GetTickCount64() - slowFrom, 250u) << "the new interval holds from the next tick";
}

TEST(TimerPumpTest, TicksGoOnWhileAMessageBoxIsOpen) {
    TickingForm f;
    f.timer.interval = 20;
    int ticks = 0;
    f.timer.onTimer = [&ticks] {
        // The box's own loop runs these ticks; the fifth one closes it.
        if (++ticks != 5) return;
        // The box is found by its title, and the command is the one its OK button would send. It
        // is posted, not sent, so this handler returns before the box closes.
        if (HWND box = FindWindowW(nullptr, L"Ticking")) PostMessageW(box, WM_COMMAND, IDOK, 0);
    };
    win32::TimerPump pump;
    pump.add(f.timer);
    // This call blocks the test's own loop until the box closes, so the ticks can come from the
    // box's loop alone.
    EXPECT_EQ(MessageBoxA(nullptr, "The timer closes this box.", "Ticking", MB_OK), IDOK);
    EXPECT_GE(ticks, 5);
}

// The session's end reaches a hidden top-level window: the desktop tells every top-level
// window, and none of the message-only ones.
TEST(SessionEndTest, TheDesktopsEndAndACloseRequestEndTheProgram) {
    int ended = 0;
    const win32::SessionEnd sessionEnd([&ended] { ++ended; });
    std::vector<HWND> windows;
    // Lists the thread's top-level windows and leaves out message-only ones, so a window found
    // here is one the desktop can reach. The callback captures nothing, as a plain function
    // pointer is required; the list comes in through the LPARAM.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM found) {
            wchar_t name[32] = L"";
            GetClassNameW(h, name, 32);
            if (std::wstring(name) == L"LentixHidden") reinterpret_cast<std::vector<HWND>*>(found)->push_back(h);
            // TRUE keeps the search going after a match, so that a second window of this class
            // would be counted too.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    ASSERT_EQ(windows.size(), 1u) << "one top-level window hears the desktop";
    const HWND w = windows.front();
    EXPECT_FALSE(IsWindowVisible(w));

    EXPECT_EQ(SendMessageW(w, WM_QUERYENDSESSION, 0, 0), TRUE) << "the session may end";
    // wParam tells whether the session really ends. The earlier question may be followed by FALSE,
    // so neither the question nor this message alone may end the program.
    SendMessageW(w, WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(ended, 0) << "another program refused: the session goes on";
    SendMessageW(w, WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(ended, 1);
    SendMessageW(w, WM_CLOSE, 0, 0);
    EXPECT_EQ(ended, 2) << "taskkill without /f asks the program's windows to close";
}

}  // namespace
