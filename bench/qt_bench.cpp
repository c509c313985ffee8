// The 50 ms tick and the zoom view on the real desktop backend. Needs an X display:
//   bench/run-desktop-bench.sh build
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>

#include "app/lentix.h"
#include "backends/qt/form_window.h"
#include "backends/qt/qt_platform.h"
#include "magnifier/modLentix.h"
#include "magnifier/tick.h"

namespace {

Lentix* gApp = nullptr;

void TickAtRest(benchmark::State& state) {
    for (auto _ : state) {
        tmPrincipal_Timer(*gApp);
        QCoreApplication::processEvents();
    }
}

void DrawZoomAt(benchmark::State& state) {
    const float zoom = static_cast<float>(state.range(0)) / 10.0f;
    gApp->defs.ZoomFactor = zoom;
    const forms::Point pt{400, 300};
    for (auto _ : state) {
        DrawZoom(*gApp, pt);
        QCoreApplication::processEvents();
    }
    gApp->defs.ZoomFactor = 1.0f;
}

}  // namespace

BENCHMARK(TickAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawZoomAt)->Arg(1)->Arg(10)->Arg(100)->ArgName("zoom_x10")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication qt(argc, argv);
    auto* x11 = qt.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        std::fprintf(stderr, "an X11 display is needed\n");
        return 1;
    }
    desktop::QtPlatform platform(x11->connection());
    platform::Files files(LENTIX_PROGRAM_FOLDER);
    Lentix app(platform.services(), files);
    desktop::FormWindow mainWindow(app.frmMain, platform.hints());
    desktop::FormWindow shadeWindow(app.frmShade, platform.hints());
    forms::runStartupForm(app.frmMain);
    QCoreApplication::processEvents();
    gApp = &app;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
