// Everything one run on Windows needs: the services, the stacking of the windows and the
// forms' timers.
//
// Implements: [x] screen  [x] message boxes  [x] ending  [x] pictures  [x] timers
//             [x] stacking and drag  [x] dialog windows for the forms loaded later
//             [x] settings store (the registry)  [x] file system of the lists (drives)
//             [x] popup menus (the forms' windows)  [x] tray icon
//             [x] profile files (the system's reader)  [x] notices as balloons over the tray icon
//             [x] global hotkeys, the keyboard for pick mode and the pointer warp (win32_keyboard.h)
//             [x] the monitors' colour profiles through mscms (icm_profiles.h)
//             [x] the user's data files, the palettes in %APPDATA%\Lentix\Palettes (data_folder.h)
//             [x] the Colour Details window (details_window.h)
#pragma once

#include "backends/win32/clipboard.h"
#include "backends/win32/data_folder.h"
#include "backends/win32/details_window.h"
#include "backends/win32/drive_file_system.h"
#include "backends/win32/form_window.h"
#include "backends/win32/palette_window.h"
#include "backends/win32/gdi_screen.h"
#include "backends/win32/icm_profiles.h"
#include "backends/win32/registry_store.h"
#include "backends/win32/timer_pump.h"
#include "backends/win32/tray_icon.h"
#include "backends/win32/win32_pictures.h"
#include "backends/win32/win32_keyboard.h"
#include "backends/win32/win32_services.h"
#include "backends/win32/window_stacking.h"
#include "platform/local_data_files.h"
#include "platform/services.h"

namespace win32 {

class FormWindow;

class Win32Platform {
public:
    Win32Platform() = default;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    platform::Services& services() { return services_; }
    // Lets window timers drive this form's timers.
    void runTimers(forms::Form& form);
    // Lets the stacking and drag services reach the form's window.
    void manage(FormWindow& window) { stacking_.add(window); }
    // The message boxes fall back to the main window as their owner.
    void setMainWindow(const FormWindow& main) { dialogs_.setOwner(main.hwnd()); }
    // The Colour Details window's keyboard, which the message loop asks for as for the dialogs'.
    bool handleDetailsMessage(MSG& msg) { return details_.handleDialogMessage(msg); }
    // The Palette window's keyboard, which the message loop asks for as for the dialogs'.
    bool handlePaletteMessage(MSG& msg) { return palettes_.handleDialogMessage(msg); }

private:
    GdiScreen screen_;
    Win32Dialogs dialogs_;
    Win32Process process_;
    Win32Pictures pictures_;
    Win32Profiles profiles_;
    WindowStacking stacking_;
    RegistryStore settings_;
    DriveFileSystem fileSystem_;
    Win32Tray tray_;
    Win32Clipboard clipboard_{pictures_};
    Win32Keyboard keyboard_;
    TimerPump timers_;
    IcmProfiles monitorProfiles_;
    platform::LocalDataFiles dataFiles_{roamingPalettesFolder()};
    Win32DetailsWindow details_;
    Win32PaletteWindow palettes_;
    platform::Services services_{screen_,     stacking_, dialogs_,   process_,  pictures_, profiles_, settings_,
                                 fileSystem_, tray_,     clipboard_, keyboard_, keyboard_, keyboard_, tray_,
                                 monitorProfiles_, dataFiles_, details_, palettes_};
};

}  // namespace win32
