// Lentix on the X11 desktop as main() starts it, with the changes a long session brings
// made on timers: the zoom takes the next of nine steps from 10 % to 1000 % every second, the grid turns on and
// off every two seconds, and the skin is loaded again (and the windows shaped again) every
// RELOAD seconds. bench/soak.sh moves the pointer and watches memory and X resources.
//   lentix_soak RELOAD
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/lentix.h"
#include "backends/qt/program_windows.h"
#include "backends/qt/qt_platform.h"
#include "skins/modSkins.h"

int main(int argc, char* argv[]) {
    const int reloadSeconds = argc > 1 ? std::atoi(argv[1]) : 0;
    if (reloadSeconds <= 0) {
        std::fprintf(stderr, "usage: lentix_soak RELOAD_SECONDS\n");
        return 2;
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication qt(argc, argv);
    qt.setQuitOnLastWindowClosed(false);
    auto* x11 = qt.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        std::fprintf(stderr, "lentix_soak: an X11 display is needed\n");
        return 1;
    }
    platform::Files files(LENTIX_PROGRAM_FOLDER);
    desktop::QtPlatform platform(x11->connection(), files, desktop::ScaleSettings{});
    Lentix app(platform.services(), files);
    const desktop::ProgramWindows windows(platform, app);
    platform.runTimers(app.frmMain);
    platform.runTimers(app.frmShade);
    forms::runStartupForm(app.frmMain);

    // What the slider gives for a knob at these fractions of its track: 10 % to 1000 %.
    // (0.01 as a float is 0.0099999998, which the slider reads as 0 %.)
    const float kSteps[] = {0.015f, 0.02f, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 1.0f};
    size_t step = 0;
    QTimer zoom;
    QObject::connect(&zoom, &QTimer::timeout, [&] {
        step = (step + 1) % std::size(kSteps);
        SetSlider(app, kSteps[step]);
        DoSlider(app, kSteps[step]);
    });
    zoom.start(1000);

    QTimer grid;
    QObject::connect(&grid, &QTimer::timeout, [&] {
        app.defs.GridFlag = app.defs.GridFlag == forms::vbTrue ? forms::vbFalse : forms::vbTrue;
        app.defs.LastMouseX = -100;
    });
    grid.start(2000);

    QTimer reload;
    QObject::connect(&reload, &QTimer::timeout, [&] {
        auto& d = app.defs;
        if (LoadSkin(app, d.CurrentSkinPath, d.CurrentSkinFile) == forms::vbFalse) std::abort();
        ShapeWindow(app.frmMain, *d.TransColor);
        ShapeWindow(app.frmShade, *d.TransColor);
        SetSlider(app, kSteps[step]);
    });
    reload.start(reloadSeconds * 1000);
    return qt.exec();
}
