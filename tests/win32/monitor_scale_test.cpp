// The scale of monitors and windows under Wine, on a desktop whose DPI the test harness set
// (run_gtest.sh --log-pixels, told in LENTIX_LOG_PIXELS).
#include "backends/win32/monitor_scale.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/desktop_dpi.h"

namespace {

using testing_support::desktopDpi;

TEST(ScaleForDpi, IsTheDpiOver96RoundedAndNeverBelowOne) {
    struct Case { const char* why; UINT dpi; int32_t scale; };
    const Case cases[] = {
        {"the system could not tell", 0, 1},
        {"below 96 still shows every pixel", 72, 1},
        {"100 %", 96, 1},
        {"125 % rounds down", 120, 1},
        {"just below 150 %", 143, 1},
        {"150 % rounds up", 144, 2},
        {"200 %", 192, 2},
        {"300 %", 288, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(win32::scaleForDpi(c.dpi), c.scale);
    }
}

TEST(MonitorScale, FollowsTheDesktopsDpi) {
    const int32_t want = static_cast<int32_t>(desktopDpi() / 96);
    ASSERT_GE(want, 1) << "run with --log-pixels 96, 192 or 288";
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 100, 100, 50, 40, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(window);
    EXPECT_EQ(win32::windowScale(window), want);
    EXPECT_EQ(win32::monitorScale(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)), want);
    EXPECT_EQ(win32::monitorScale(nullptr), want) << "no monitor: the screen's DPI";
    DestroyWindow(window);
}

}  // namespace
