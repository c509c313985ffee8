// Everything one run on the X11 desktop needs: the services, the window hints and the
// forms' timers. Built after the QApplication, on its xcb connection.
//
// Implements: [x] screen  [x] message boxes  [x] ending  [x] pictures  [x] timers
//             [x] stacking and drag  [x] dialog windows for the forms loaded later
//             [x] settings store (the settings file)  [x] file system of the lists
//             [x] popup menus (the forms' windows)  [x] tray icon
//             [x] profile files (the portable reader)
//             [x] global hotkeys, the keyboard grab (x_keyboard.h) and the pointer warp
//             [x] desktop notices (org.freedesktop.Notifications, desktop_notifications.h)
//             [x] the monitors' colour profiles, from X11's root and RandR outputs, also
//                 XWayland's (x_monitor_profiles.h)
//             [x] an integer scale per monitor from the user's settings (monitor_scales.h)
//             [x] on a Wayland session, the screen, the pointer warp and pick mode's keyboard
//                 through the route the probe chose (backends/wayland/screen_route.h), and
//                 the desktop's global shortcuts beside the X11 hotkeys where it has them;
//                 the route started from the event loop, once the program runs
//             [x] the user's data files, the palettes in ${XDG_DATA_HOME:-~/.local/share}/lentix/palettes
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

#include "backends/qt/clipboard.h"
#include "backends/qt/desktop_notifications.h"
#include "backends/qt/details_window.h"
#include "backends/qt/monitor_scales.h"
#include "backends/qt/palette_window.h"
#include "backends/qt/qt_services.h"
#include "backends/qt/timer_pump.h"
#include "backends/qt/tray_icon.h"
#include "backends/qt/window_hints.h"
#include "backends/qt/window_stacking.h"
#include "backends/qt/x_keyboard.h"
#include "backends/qt/x_monitor_profiles.h"
#include "backends/qt/xcb_screen.h"
#include "backends/wayland/portal_shortcuts.h"
#include "backends/wayland/screen_route.h"
#include "platform/files.h"
#include "platform/local_data_files.h"
#include "platform/local_file_system.h"
#include "platform/profile.h"
#include "platform/settings_file.h"

class QScreen;

namespace desktop {

class FormWindow;

class QtPlatform {
public:
    // The skins' profile files are read through `files`, which outlives the platform;
    // `scaleSettings`: the user's scale settings, read before main unset Qt's.
    QtPlatform(xcb_connection_t* connection, const platform::Files& files, ScaleSettings scaleSettings);
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    platform::Services& services() { return services_; }
    const WindowHints& hints() const { return hints_; }
    // The scale of each monitor, for the program's windows.
    const MonitorScales& scales() const { return scales_; }
    // Lets Qt timers drive this form's timers.
    void runTimers(forms::Form& form);
    // Lets the stacking and drag services reach the form's window.
    void manage(FormWindow& window) { stacking_.add(window); }
    // The message boxes belong to the main window; they and the dialogs take its scale.
    void setMainWindow(FormWindow& main);
    // Starts the screen's live view from the event loop, where a desktop that asks its user
    // first holds up nothing; call once the windows and the end signals are in place.
    void startScreen();
    // Runs `tidy` as the program ends, whichever way it ends.
    void atEnd(std::function<void()> tidy) { process_.atEnd(std::move(tidy)); }

private:
    void follow(QScreen* screen);
    // The services a Wayland session's route replaces.
    platform::Screen& screen() { return wayland_ ? wayland_->screen() : static_cast<platform::Screen&>(screen_); }
    platform::PointerWarp& pointerWarp() {
        return wayland_ ? wayland_->pointerWarp() : static_cast<platform::PointerWarp&>(screen_);
    }
    platform::Hotkeys& hotkeys() { return shortcuts_ ? static_cast<platform::Hotkeys&>(*shortcuts_) : keyboard_; }
    platform::KeyboardGrab& keyboardGrab() {
        platform::KeyboardGrab* overlay = wayland_ ? wayland_->keyboardGrab() : nullptr;
        return overlay ? *overlay : keyboard_;
    }
    void followWayland();
    void dispatchWayland();

    QObject context_;  // ends the signal connections with this object
    XcbScreen screen_;
    MonitorScales scales_;
    WindowHints hints_;
    QtDialogs dialogs_;
    QtClipboard clipboard_;
    QtProcess process_{clipboard_};
    QtPictures pictures_;
    platform::PortableProfiles profiles_;
    WindowStacking stacking_;
    platform::SettingsFile settings_{platform::defaultSettingsPath()};
    platform::LocalFileSystem fileSystem_;
    QtTray tray_;
    XKeyboard keyboard_;
    TimerPump timers_;
    // On a Wayland session the X11 screen stays for the twips and for the monitors until the
    // route knows them, and the X11 hotkeys stay as they are.
    std::unique_ptr<wayland::ScreenRoute> wayland_;
    std::unique_ptr<QSocketNotifier> waylandEvents_;
    QTimer keyRepeat_;  // a key held in pick mode's overlay
    // The desktop's own global shortcuts beside the X11 hotkeys, where its portal has them.
    std::unique_ptr<wayland::PortalShortcuts> shortcuts_;
    DesktopNotifications notifications_;
    // The 10-bit values come from the X11 screen only, when it is the one read.
    XMonitorProfiles monitorProfiles_{wayland_ ? nullptr : &screen_};
    platform::LocalDataFiles dataFiles_{platform::defaultPalettesFolder()};
    QtDetailsWindow details_;
    QtPaletteWindow palettes_;
    platform::Services services_{screen(),    stacking_, dialogs_,   process_,  pictures_,      profiles_,     settings_,
                                 fileSystem_, tray_,     clipboard_, hotkeys(), keyboardGrab(), pointerWarp(), notifications_,
                                 monitorProfiles_, dataFiles_, details_, palettes_};
};

}  // namespace desktop
