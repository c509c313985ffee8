// The program's two skinned forms on Windows: a window for each, known to the stacking and
// drag services.
#pragma once

#include "app/lentix.h"
#include "backends/win32/form_window.h"
#include "backends/win32/win32_platform.h"

namespace win32 {

struct ProgramWindows {
    ProgramWindows(Win32Platform& platform, Lentix& app) : main(app.frmMain), shade(app.frmShade) {
        platform.manage(main);
        platform.manage(shade);
        platform.setMainWindow(main);
    }

    FormWindow main;
    FormWindow shade;
};

}  // namespace win32
