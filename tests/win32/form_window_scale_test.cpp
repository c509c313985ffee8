// A skinned form's window on a desktop of more than 96 dpi, under Wine: its device size, shape,
// tooltips and pointer at the monitor's scale, and the system's word that the DPI changed.
#include "backends/win32/form_window.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "backends/win32/form_painter.h"
#include "support/desktop_dpi.h"
#include "win32/window_queries.h"

namespace {

using forms::Rect;

constexpr forms::TwipsPerPixel kTpp{15.0f, 15.0f};

std::vector<Rect> toolRects(HWND tips) {
    std::vector<Rect> out;
    const auto n = SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        TOOLINFOW t{};
        t.cbSize = TTTOOLINFOW_V2_SIZE;
        SendMessageW(tips, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&t));
        out.push_back({t.rect.left, t.rect.top, t.rect.right - t.rect.left, t.rect.bottom - t.rect.top});
    }
    return out;
}

// The system's word that the window's monitor has `dpi` now, with its suggested rectangle.
void dpiChanged(HWND hwnd, UINT dpi, const RECT& suggested) {
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

// A form 120 x 80 client pixels at device place (200, 150), notched at its top, with a tip
// on one label; the window is made at the desktop's scale n.
class ScaledFormWindowTest : public ::testing::Test {
protected:
    ScaledFormWindowTest() {
        form.setLeft(200 * kTpp.x);
        form.setTop(150 * kTpp.y);
        form.setWidth(120 * kTpp.x);
        form.setHeight(80 * kTpp.y);
        const forms::Run top[] = {{0, 50}, {60, 120}};
        const forms::Run rest[] = {{0, 120}};
        notched.addRow(0, top);
        for (int y = 1; y < 80; ++y) notched.addRow(y, rest);
        form.setRegion(notched);
        exit.move(90, 5, 20, 16);
        exit.setToolTipText("Exit");
    }

    const int32_t n = static_cast<int32_t>(testing_support::desktopDpi() / 96);
    forms::Form form{"frmTest", kTpp};
    forms::Region notched;
    forms::Label exit{form, "lblExit"};
    win32::FormWindow window{form};
    HWND hwnd = window.hwnd();
};

TEST_F(ScaledFormWindowTest, IsTheMonitorsScaleTimesTheFormInDevicePixels) {
    ASSERT_GT(n, 1) << "run with run_gtest.sh --log-pixels 192";
    EXPECT_EQ(form.scale(), n);
    EXPECT_EQ(windowRect(hwnd), (Rect{200, 150, 120 * n, 80 * n})) << "the place is device pixels, the size scaled";
    EXPECT_EQ(form.pixelBounds(), (Rect{200, 150, 120, 80})) << "the program's size stays client pixels";
    EXPECT_EQ(shapeOf(hwnd), notched.scaled(n).rects());
    EXPECT_EQ(toolRects(window.toolTips()), (std::vector<Rect>{{90 * n, 5 * n, 20 * n, 16 * n}}));

    // Each device pixel of a block reaches the form as the client pixel it shows.
    std::vector<std::pair<int, int>> heard;
    form.onMouseDown = [&heard](int16_t, int16_t, float x, float y) { heard.push_back({int(x), int(y)}); };
    form.onMouseUp = [](int16_t, int16_t, float, float) {};
    form.show();
    for (const auto& [x, y] : {std::pair{20 * n, 10 * n}, {20 * n + n - 1, 10 * n + n - 1}, {119 * n + n - 1, 79 * n}}) {
        SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{20, 10}, {20, 10}, {119, 79}}));
}

TEST_F(ScaledFormWindowTest, TakesTheNewScaleOnItsMonitorInItsOwnSize) {
    ASSERT_GT(n, 1) << "run with run_gtest.sh --log-pixels 192";
    form.show();
    // Windows suggests the old size scaled; the window sizes itself and keeps to its monitor,
    // the left and top edges, nearer the screen's, staying put wherever the suggestion lies.
    dpiChanged(hwnd, 96, {50, 60, 50 + 130, 60 + 90});
    EXPECT_EQ(form.scale(), 1);
    EXPECT_EQ(windowRect(hwnd), (Rect{200, 150, 120, 80}));
    EXPECT_EQ(shapeOf(hwnd), notched.rects());
    EXPECT_EQ(toolRects(window.toolTips()), (std::vector<Rect>{{90, 5, 20, 16}}));

    // 125 % rounds to the same scale: nothing changes.
    dpiChanged(hwnd, 120, {70, 80, 70 + 150, 80 + 100});
    EXPECT_EQ(form.scale(), 1);
    EXPECT_EQ(windowRect(hwnd), (Rect{200, 150, 120, 80}));

    // Near the screen's right edge it grows to the left, keeping that edge.
    const int32_t right = GetSystemMetrics(SM_CXSCREEN) - 10;
    form.setLeft(static_cast<float>(right - 120) * kTpp.x);
    dpiChanged(hwnd, 96 * n, {right - 120, 150, right - 120 + 120 * n, 150 + 80 * n});
    EXPECT_EQ(form.scale(), n);
    EXPECT_EQ(windowRect(hwnd), (Rect{right - 120 * n, 150, 120 * n, 80 * n}));
    EXPECT_EQ(form.left(), static_cast<float>(right - 120 * n) * kTpp.x) << "the form knows the place";
    EXPECT_EQ(shapeOf(hwnd), notched.scaled(n).rects());
    EXPECT_EQ(toolRects(window.toolTips()), (std::vector<Rect>{{90 * n, 5 * n, 20 * n, 16 * n}}));
}

TEST_F(ScaledFormWindowTest, InTheSystemsMoveTakesTheSuggestedCorner) {
    ASSERT_GT(n, 1) << "run with run_gtest.sh --log-pixels 192";
    form.show();
    // The suggestion keeps the window under the pointer that moves it.
    SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    dpiChanged(hwnd, 96, {50, 60, 50 + 130, 60 + 90});
    SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(form.scale(), 1);
    EXPECT_EQ(windowRect(hwnd), (Rect{50, 60, 120, 80}));
    EXPECT_EQ(form.left(), 50 * kTpp.x) << "the form knows the place";
}

}  // namespace
