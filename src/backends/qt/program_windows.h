// The program's two skinned forms on the desktop: a window for each, known to the stacking
// and drag services.
#pragma once

#include "app/lentix.h"
#include "backends/qt/form_window.h"
#include "backends/qt/qt_platform.h"

namespace desktop {

struct ProgramWindows {
    ProgramWindows(QtPlatform& platform, Lentix& app)
        : main(app.frmMain, platform.hints(), platform.scales()), shade(app.frmShade, platform.hints(), platform.scales()) {
        platform.manage(main);
        platform.manage(shade);
        platform.setMainWindow(main);
    }

    FormWindow main;
    FormWindow shade;
};

}  // namespace desktop
