// The 50 ms tick of the real program on the Windows backend, at rest and while the pointer
// moves, at 100 % and at 500 %: each step timed from the tick to the window painted. A
// timed loop rather than a test, since its figures depend on the machine.
// Needs a desktop (under Wine, bench/run-wine-bench.sh gives it one):
//   lentix_win32_tick_cost.exe PROGRAM-FOLDER [TICKS]
#include "app/lentix.h"
#include "app/modMain.h"
#include "backends/win32/program_windows.h"
#include "backends/win32/win32_platform.h"
#include "magnifier/tick.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Paints and handles what the program's last step asked for.
void settle() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

struct Figures {
    double median, p90;
};

// Microseconds of each tick (with its painting), `moving` the pointer one pixel before each.
Figures timeTicks(Lentix& app, int ticks, bool moving) {
    std::vector<double> us;
    POINT at{400, 300};
    SetCursorPos(at.x, at.y);
    settle();
    for (int i = 0; i < ticks; ++i) {
        if (moving) SetCursorPos(at.x + i % 200, at.y + i % 100);
        const auto start = std::chrono::steady_clock::now();
        tmPrincipal_Timer(app);
        settle();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 9 / 10]};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lentix_win32_tick_cost PROGRAM-FOLDER [TICKS]\n");
        return 2;
    }
    const int ticks = argc > 2 ? std::max(10, std::atoi(argv[2])) : 400;
    SetProcessDPIAware();
    win32::Win32Platform platform;
    platform::Files files(argv[1]);
    Lentix app(platform.services(), files);
    const win32::ProgramWindows windows(platform, app);
    forms::runStartupForm(app.frmMain);
    settle();

    for (const float zoom : {1.0f, 5.0f}) {
        app.defs.ZoomFactor = zoom;
        for (const bool moving : {false, true}) {
            const Figures f = timeTicks(app, ticks, moving);
            std::printf("tick at %3.0f %%, pointer %-7s median %7.0f us, 90th percentile %7.0f us\n", zoom * 100,
                        moving ? "moving" : "at rest", f.median, f.p90);
        }
    }
    QuitApp(app);
}
