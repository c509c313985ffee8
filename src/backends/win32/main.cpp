// lentix.exe: one run of the program with a native window per form.
//
// Implements: [x] device pixels on every monitor (no DPI scaling by the system: the manifest
//             in lentix.rc declares the program per-monitor DPI aware)  [x] windows and timers
//             before start-up  [x] the program's exit when the session ends, when it is
//             asked to close and when the message loop ends  [x] an exception out of
//             start-up: the error box, status 1  [x] one instance for each session: a
//             later start brings it back (instance_channel.h) and ends with status 0
//             [x] each window at the whole-number scale of its monitor (monitor_scale.h)
//             [x] --pick: pick mode, in the running instance or in this one
//             [x] --quit: the running instance ends  [x] --help and --version (command_line.h)
#include "app/lentix.h"
#include "app/modMain.h"
#include "app/program.h"
#include "backends/win32/command_line.h"
#include "backends/win32/dialog_window.h"
#include "backends/win32/instance_channel.h"
#include "backends/win32/program_windows.h"
#include "backends/win32/session_end.h"
#include "backends/win32/win32_platform.h"
#include "backends/win32/win32_text.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <string>

namespace {

// The folder of lentix.exe, without its last separator.
std::string programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    return win32::utf8(slash == std::wstring::npos ? std::wstring() : path.substr(0, slash));
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const win32::CommandLine commandLine = win32::readCommandLine();
    if (commandLine.action == win32::CommandLine::Action::Tell) return win32::tell(commandLine);
    // Before any window or setting: a later start only hands over to the running instance.
    win32::InstanceChannel instance;
    if (commandLine.action == win32::CommandLine::Action::Quit) return instance.endRunning(kQuitRequest) ? 0 : 1;
    const bool pick = commandLine.action == win32::CommandLine::Action::Pick;
    if (instance.anotherRuns()) return instance.ask(StartRequest(pick));

    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    win32::Win32Platform platform;
    platform::Files files(programFolder());
    Lentix app(platform.services(), files);
    const win32::ProgramWindows windows(platform, app);
    // Before the start-up form loads, so that the ticks go on while a start-up error is shown.
    platform.runTimers(app.frmMain);
    platform.runTimers(app.frmShade);

    // However the desktop ends the program, the settings are saved and the tray icon goes.
    // Made before start-up, whose error box may be open when the session closes.
    const win32::SessionEnd sessionEnd([&app] { QuitApp(app); });

    // A failure nothing else handled ends the run with a word and status 1, not an abort.
    // Windows: an exception in a window procedure is not sure to get through the system's own
    // frames to here (64-bit Windows may swallow it at a kernel callback); one from start-up is.
    try {
        StartProgram(app, StartRequest(pick));
        // After start-up, so that the windows brought back are whole.
        instance.listen(KnowsRequest, [&app](const std::string& request) { DoRequest(app, request); });
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            // The dialogs' keyboard (Tab, Enter, Escape) first.
            if (win32::DialogWindow::handleDialogMessage(msg)) continue;
            if (platform.handleDetailsMessage(msg)) continue;
            if (platform.handlePaletteMessage(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    } catch (const std::exception& e) {
        EndAfterError(app, e.what());
        return 1;
    }
    QuitApp(app);
}
