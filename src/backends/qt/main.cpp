// The lentix executable on the X11 desktop: one run of the program with a window per form.
//
// Implements: [x] device pixels (Qt's high-DPI scaling off; the program scales by whole numbers)  [x] windows and timers before start-up
//             [x] the program's exit on SIGTERM, SIGINT, SIGHUP and the end of Qt's loop
//             [x] the screen's route started in the event loop, after the windows and the end signals
//             [x] one line and status 1 when the X display cannot be opened (x_display.h)
//             [x] an exception out of start-up or an event handler: the error box, status 1
//             [x] --help and --version without a display (command_line.h)
//             [x] one instance for each user and display: a later start brings it back
//             (instance_channel.h) and ends with status 0; with --pick it asks for pick mode
//             [ ] Wayland without XWayland
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "app/lentix.h"
#include "app/modMain.h"
#include "app/program.h"
#include "backends/qt/command_line.h"
#include "backends/qt/end_signals.h"
#include "backends/qt/instance_channel.h"
#include "backends/qt/program_windows.h"
#include "backends/qt/qt_platform.h"
#include "backends/qt/screen_scales.h"
#include "backends/qt/x_display.h"
#include "platform/program_folder.h"

namespace {

// The program's coordinates, sizes and pixels are the desktop's own pixels: nothing may
// scale them. Scaling could still come from the environment, so it is checked.
bool allScreensInDevicePixels() {
    for (const QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() != 1.0) return false;
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto status = desktop::answerCommandLine(argc, argv)) return *status;
    if (!desktop::xDisplayOpens(argc, argv)) return 1;
    // Before any window or setting: a later start only hands over to the running instance.
    desktop::InstanceChannel instance(argc, argv);
    const bool pick = desktop::pickModeAsked(argc, argv);
    if (instance.anotherRuns()) return instance.ask(StartRequest(pick));
    // The program scales its windows itself by whole numbers, from the user's settings; Qt
    // stays in device pixels, so its own scaling variables are kept here and then unset.
    desktop::ScaleSettings scaleSettings = desktop::scaleSettingsFromEnvironment();
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Qt's styles enlarge their margins and icons by its logical DPI, which follows Xft.dpi;
    // at 96 the scale alone enlarges a window, the same way whichever setting asked for it.
    qputenv("QT_FONT_DPI", "96");
    // X11: the screen is read through xcb, so Qt must speak X11 (XWayland on a Wayland session).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication qt(argc, argv);
    // The program ends only through its own exit, never because its last window was hidden.
    qt.setQuitOnLastWindowClosed(false);
    auto* x11 = qt.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        std::fprintf(stderr, "lentix: an X11 display is needed (Qt's xcb platform)\n");
        return 1;
    }
    if (!allScreensInDevicePixels()) {
        std::fprintf(stderr, "lentix: the screens are scaled; unset Qt's scaling variables and start again\n");
        return 1;
    }

    // LENTIX_INSTALLED_DATA and LENTIX_INSTALLED_DOCS: the installed data and doc folders seen
    // from the installed program's folder.
    const std::string executableFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const std::string programFolder = platform::programFolderFor(executableFolder, LENTIX_INSTALLED_DATA);
    platform::Files files(programFolder,
                          platform::documentsFolderFor(programFolder, executableFolder, LENTIX_INSTALLED_DOCS));
    desktop::QtPlatform platform(x11->connection(), files, std::move(scaleSettings));
    platform.atEnd([&instance] { instance.removeFiles(); });
    Lentix app(platform.services(), files);
    const desktop::ProgramWindows windows(platform, app);
    // Before the start-up form loads, so that the ticks go on while a start-up error is shown.
    platform.runTimers(app.frmMain);
    platform.runTimers(app.frmShade);

    // However the desktop ends the program, the settings are saved and the tray icon goes.
    // Installed before start-up, whose error box may be open when the session closes; the
    // settings are read by then, as no event is handled before that box.
    const desktop::EndSignals endSignals([&app] { QuitApp(app); });
    QObject::connect(&qt, &QCoreApplication::aboutToQuit, [&app] { QuitApp(app); });
    // A desktop that asks its user before it shares the screen waits in the event loop, with
    // the window shown and the end signals heard.
    platform.startScreen();

    // A failure nothing else handled ends the run with a word and status 1, not an abort.
    try {
        StartProgram(app, StartRequest(pick));
        // After start-up, so that the windows brought back are whole.
        instance.listen(KnowsRequest, [&app](const std::string& request) { DoRequest(app, request); });
        return qt.exec();
    } catch (const std::exception& e) {
        EndAfterError(app, e.what());
        return 1;
    }
}
