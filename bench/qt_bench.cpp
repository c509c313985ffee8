// The program's steps on the real desktop backend: the 50 ms tick at rest and while the
// pointer moves (with the skin's view at scales 1 and 2, and with a view far outside the
// window; as on the screen and converted to sRGB through a monitor profile), the zoom view
// at every zoom step, the caption buttons' hover painting at scales 1
// and 2, a copy of the colour to the clipboard, the outline of a huge dithered skin, pick
// mode entered and left 400 times (the memory it keeps), start-up to the first shown
// window, and the tick with the sample averaged over a square of 31 pixels a side, which is
// to cost at most a fifth more than with one pixel.
// Needs an X display:
//   bench/run-desktop-bench.sh build
// Each case also reports the heap allocations of one step (allocs) over the whole process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <vector>

#include "allocation_count.h"
#include "app/lentix.h"
#include "backends/qt/program_windows.h"
#include "backends/qt/qt_platform.h"
#include "backends/qt/xcb_support.h"
#include "chrome/caption_buttons.h"
#include "colour_values/colour_values_state.h"
#include "details/sample_size.h"
#include "magnifier/modLentix.h"
#include "magnifier/tick.h"
#include "picker/copy_colour.h"
#include "picker/pick_mode.h"
#include "skins/modSkins.h"
#include "support/test_profiles.h"

namespace {

xcb_connection_t* gConnection = nullptr;

// One started run of the program with its services and its two windows, as main() makes it.
struct Run {
    Run() : files(LENTIX_PROGRAM_FOLDER), platform(gConnection, files, desktop::ScaleSettings{}), app(platform.services(), files),
            windows(platform, app) {
        forms::runStartupForm(app.frmMain);
    }
    // Lets Qt paint and flush what the program changed.
    static void settle() { QCoreApplication::processEvents(); }
    bool shown() const { return windows.main.windowHandle() && windows.main.windowHandle()->isExposed(); }

    platform::Files files;
    desktop::QtPlatform platform;
    Lentix app;
    desktop::ProgramWindows windows;
};

Run* gRun = nullptr;

void warpPointer(int16_t x, int16_t y) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(gConnection)).data->root;
    xcb_warp_pointer(gConnection, XCB_NONE, root, 0, 0, 0, 0, x, y);
}

void countAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// The zoom view of these cases has the size the zoom rectangles were worked out for.
void useZoomView95x51() {
    forms::PictureBox& view = gRun->app.frmMain.picZoom;
    view.move(view.left(), view.top(), 95, 51);
}

// Four ticks out of five only read; the fifth redraws the view as well.
void TickAtRest(benchmark::State& state) {
    warpPointer(400, 300);
    Run::settle();
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        tmPrincipal_Timer(gRun->app);
        Run::settle();
    }
    countAllocations(state, before);
}

// Every tick sees the pointer one pixel further, so every tick redraws.
void tickMoving(benchmark::State& state) {
    int16_t x = 300;
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        state.PauseTiming();
        x = x < 700 ? x + 1 : 300;
        warpPointer(x, 300);
        state.ResumeTiming();
        tmPrincipal_Timer(gRun->app);
        Run::settle();
    }
    countAllocations(state, before);
}

// The main window drawn at state.range(0) device pixels a pixel while the case runs, as on a
// monitor of that scale.
struct AtScale {
    explicit AtScale(const benchmark::State& state) {
        gRun->app.frmMain.setScale(static_cast<int32_t>(state.range(0)));
        Run::settle();
    }
    ~AtScale() { gRun->app.frmMain.setScale(1); }
};

void TickMoving(benchmark::State& state) {
    const AtScale scale(state);
    tickMoving(state);
}

// The same, with the view where a skin's "ZoomArea=-30000,30000,8192,8192" puts it (the skin
// loader moves the box there): far outside the window, where nothing of it shows.
void TickMovingViewFarOutside(benchmark::State& state) {
    forms::PictureBox& view = gRun->app.frmMain.picZoom;
    const float left = view.left(), top = view.top(), width = view.width(), height = view.height();
    view.move(-30000, 30000, 8192, 8192);
    tickMoving(state);
    view.move(left, top, width, height);
}

// The moving tick with Display P3 on the root window, the readouts as on the screen
// (converted: 0) or converted to sRGB through it (1): what the conversion adds to a tick; and
// the conversion of one colour alone (alone: 1).
void TickMovingColourValues(benchmark::State& state) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(gConnection)).data->root;
    const xcb_atom_t icc = desktop::internAtoms(gConnection, {"_ICC_PROFILE"})[0];
    const std::vector<uint8_t> p3 = test_profiles::displayP3();
    xcb_change_property(gConnection, XCB_PROP_MODE_REPLACE, root, icc, XCB_ATOM_CARDINAL, 8,
                        static_cast<uint32_t>(p3.size()), p3.data());
    xcb_flush(gConnection);
    platform::MonitorProfiles& profiles = gRun->platform.services().monitorProfiles;
    while (!profiles.profiled({400, 300})) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    gRun->app.colourValues->chosen = state.range(0) ? ColourValues::Srgb : ColourValues::Screen;
    if (state.range(1)) {
        // The conversion alone, as the tick makes it once for the pixel it read.
        forms::Colour c = 0;
        for (auto _ : state) benchmark::DoNotOptimize(profiles.toSrgb({400, 300}, c++ & 0xFFFFFF));
    } else {
        tickMoving(state);
    }
    gRun->app.colourValues->chosen = ColourValues::Screen;
    xcb_delete_property(gConnection, root, icc);
    xcb_flush(gConnection);
}

// One zoom step (state.range(0) tenths) with the grid off (range(1) 0) or on (1), drawn
// and shown. The view alternates between two places, so that each draw shows a new view.
void DrawZoomAt(benchmark::State& state) {
    auto& d = gRun->app.defs;
    d.ZoomFactor = static_cast<float>(state.range(0) / 10.0);
    d.GridFlag = state.range(1) ? forms::vbTrue : forms::vbFalse;
    useZoomView95x51();
    forms::Point at{400, 300};
    DrawZoom(gRun->app, at);
    Run::settle();
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        at.x = at.x == 400 ? 420 : 400;
        DrawZoom(gRun->app, at);
        Run::settle();
    }
    countAllocations(state, before);
    d.ZoomFactor = 1.0f;
    d.GridFlag = forms::vbFalse;
}

// The pointer going from one full caption button to the next, as fast as events come: six
// rectangles painted per event, and shown.
void HoverFromButtonToButton(benchmark::State& state) {
    const AtScale scale(state);
    bool onExit = false;
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        onExit = !onExit;
        if (onExit) lblExit_MouseMove(gRun->app, 0, 0, 1, 1);
        else lblMinimize_MouseMove(gRun->app, 0, 0, 1, 1);
        Run::settle();
    }
    countAllocations(state, before);
    ResetButtons(gRun->app);
}

// One copy of the colour shown: its text on the CLIPBOARD selection, the recent list, the
// readout's word, shown.
void CopyTheColour(benchmark::State& state) {
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        CopyColour(gRun->app);
        Run::settle();
    }
    countAllocations(state, before);
}

// The resident memory of the process, in kB.
double residentKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
    std::fclose(status);
    return static_cast<double>(kb);
}

// Pick mode entered and left, shown each time: the caption changes twice, nothing else of
// the window does. rss_growth_kb is what the process grew over all the picks; it stays
// near zero when nothing is rebuilt that did not change.
void PickModeInAndOut(benchmark::State& state) {
    Run::settle();
    const double before = residentKb();
    for (auto _ : state) {
        EnterPickMode(gRun->app);
        Run::settle();
        LeavePickMode(gRun->app);
        Run::settle();
    }
    state.counters["rss_growth_kb"] = residentKb() - before;
}

// The tick with the sample averaged over a square of state.range(0) pixels a side, at rest
// (range(1) 0: four ticks of five only read) or moving (1: every tick redraws). Compare the
// side 31 with the side 1 of the same kind: at most a fifth more.
void TickWithSampleSide(benchmark::State& state) {
    SetSampleSide(gRun->app, static_cast<int32_t>(state.range(0)));
    useZoomView95x51();
    if (state.range(1) == 0) {
        warpPointer(400, 300);
        Run::settle();
        for (auto _ : state) {
            tmPrincipal_Timer(gRun->app);
            Run::settle();
        }
    } else {
        tickMoving(state);
    }
    SetSampleSide(gRun->app, 1);
}

// From nothing to the main window on the screen: the services, the forms, the skin, the
// shape, the map.
void StartUpToFirstShownWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto run = std::make_unique<Run>();
        while (!run->shown()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        run.reset();
        Run::settle();
        state.ResumeTiming();
    }
}

// ShapeWindow of a 2048 x 2048 main picture whose pixels alternate between the transparent
// colour and another, two million rectangles, until the server has taken the shape: while
// the window is hidden (as at start-up, shown: 0) or shown (as at Refresh Display, shown: 1).
// Around a shown window the server also repaints what shows through its holes.
void ShapeHugeCheckerboard(benchmark::State& state) {
    constexpr int32_t kSide = 2048;
    const forms::Colour cut = *gRun->app.defs.TransColor;
    auto checkerboard = std::make_shared<forms::Image>(kSide, kSide, forms::rgb(80, 90, 100));
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = y % 2; x < kSide; x += 2) checkerboard->setPixel(x, y, cut);
    forms::Form& form = gRun->app.frmMain;
    const auto picture = form.picture();
    const float width = form.width(), height = form.height();
    form.setWidth(kSide * 15.0f);
    form.setHeight(kSide * 15.0f);
    form.setPicture(checkerboard);
    if (state.range(0) == 0) form.hide();
    Run::settle();
    for (auto _ : state) {
        if (ShapeWindow(form, cut) == forms::vbFalse) state.SkipWithError("the server refused the shape");
        // The server has taken the shape once it answers the next request.
        desktop::Reply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(gConnection, xcb_get_input_focus(gConnection), nullptr));
    }
    state.counters["rectangles"] = static_cast<double>(form.region() ? form.region()->rects().size() : 0);
    form.setPicture(picture);
    form.setWidth(width);
    form.setHeight(height);
    ShapeWindow(form, cut);
    form.show();
    Run::settle();
}

void everyZoomStep(benchmark::internal::Benchmark* b) {
    for (int grid = 0; grid <= 1; ++grid)
        for (int tenths = 1; tenths <= 100; ++tenths) b->Args({tenths, grid});
}

}  // namespace

BENCHMARK(TickAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickMoving)->ArgName("scale")->DenseRange(1, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickMovingViewFarOutside)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickMovingColourValues)->ArgNames({"converted", "alone"})->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawZoomAt)->Apply(everyZoomStep)->ArgNames({"tenths", "grid"})->MinTime(0.05)->Unit(benchmark::kMicrosecond);
BENCHMARK(HoverFromButtonToButton)->ArgName("scale")->DenseRange(1, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyTheColour)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShapeHugeCheckerboard)->ArgName("shown")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PickModeInAndOut)->Unit(benchmark::kMicrosecond)->Iterations(400);
BENCHMARK(TickWithSampleSide)->ArgNames({"side", "moving"})->ArgsProduct({{1, 31}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(StartUpToFirstShownWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication qt(argc, argv);
    auto* x11 = qt.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        std::fprintf(stderr, "an X11 display is needed\n");
        return 1;
    }
    gConnection = x11->connection();
    Run run;
    while (!run.shown()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    gRun = &run;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
