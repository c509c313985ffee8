#include "app/lentix.h"

#include "app/modMain.h"
#include "chrome/caption_buttons.h"
#include "chrome/shade_mode.h"
#include "chrome/tray.h"
#include "colour_values/colour_values_state.h"
#include "colour_values/install_colour_values.h"
#include "details/details_state.h"
#include "details/install_details.h"
#include "hotkeys/hotkey_table.h"
#include "magnifier/screen_access.h"
#include "magnifier/slider.h"
#include "magnifier/tick.h"
#include "palette_window/install_palette_window.h"
#include "palette_window/palette_window_state.h"
#include "picker/install_picker.h"
#include "picker/picker_state.h"
#include "snapshot/install_snapshot.h"
#include "snapshot/snapshot_state.h"

Lentix::Lentix(platform::Services& services, platform::Files& files)
    : sys(services),
      files(files),
      frmMain(services.screen.twipsPerPixel()),
      frmShade(services.screen.twipsPerPixel()),
      frmMenu(services.screen.twipsPerPixel()),
      frmAbout(services.windows,
               [this] {
                   auto f = std::make_unique<FrmAbout>(sys.screen.twipsPerPixel());
                   f->onLoad = [this] { frmAbout_Load(*this); };
                   f->onUnload = [this] { frmAbout_Unload(*this); };
                   f->cmdOk.onClick = [this] { cmdOk_Click(*this); };
                   return f;
               }),
      frmChangeSkin(services.windows, [this] {
          auto f = std::make_unique<FrmChangeSkin>(sys.screen.twipsPerPixel(), sys.fileSystem);
          f->onLoad = [this] { frmChangeSkin_Load(*this); };
          f->onUnload = [this] { frmChangeSkin_Unload(*this); };
          f->drvPrincipal.onChange = [this] { drvPrincipal_Change(*this); };
          f->dirPrincipal.onChange = [this] { dirPrincipal_Change(*this); };
          f->filePrincipal.onDblClick = [this] { filePrincipal_DblClick(*this); };
          f->cmdChange.onClick = [this] { cmdChange_Click(*this); };
          f->cmdCancel.onClick = [this] { cmdCancel_Click(*this); };
          return f;
      }) {
    // The handlers take the program as their first argument; the rest is the event's own.
    const auto with = [this](void (*handler)(Lentix&, int16_t, int16_t, float, float)) {
        return [this, handler](int16_t button, int16_t shift, float x, float y) { handler(*this, button, shift, x, y); };
    };
    frmMain.onLoad = [this] { frmMain_Load(*this); };
    frmMain.tmPrincipal.onTimer = [this] {
        tmPrincipal_Timer(*this);
        NewPicture_Timer(*this);
        ScreenNotice_Timer(*this);
    };
    frmMain.picSlider.onMouseDown = with(picSlider_MouseDown);
    frmMain.picSlider.onMouseMove = with(picSlider_MouseMove);
    frmMain.picSlider.onMouseUp = with(picSlider_MouseUp);
    frmMain.picSlider.onDblClick = [this] { picSlider_DblClick(*this); };
    frmMain.onMouseMove = with(frmMain_MouseMove);
    frmMain.lblExit.onMouseMove = with(lblExit_MouseMove);
    frmMain.lblExit.onClick = [this] { lblExit_Click(*this); };
    frmMain.lblMinimize.onMouseMove = with(lblMinimize_MouseMove);
    frmMain.lblMinimize.onClick = [this] { lblMinimize_Click(*this); };
    frmMain.lblWindowShade.onMouseMove = with(lblWindowShade_MouseMove);
    frmMain.lblWindowShade.onClick = [this] { lblWindowShade_Click(*this); };
    frmMain.lblMove.onMouseMove = with(lblMove_MouseMove);
    frmMain.lblMove.onMouseDown = with(lblMove_MouseDown);
    frmMain.lblMove.onDblClick = [this] { lblMove_DblClick(*this); };
    frmMain.lblGrid.onMouseMove = with(lblGrid_MouseMove);
    frmMain.lblGrid.onClick = [this] { lblGrid_Click(*this); };
    frmMain.lblOnTop.onMouseMove = with(lblOnTop_MouseMove);
    frmMain.lblOnTop.onClick = [this] { lblOnTop_Click(*this); };
    // The window manager's close of either window (Alt+F4, a taskbar's close) ends the program
    // as Exit does: the shade window stands for the program while the main one is rolled up.
    frmMain.onCloseRequest = [this] { QuitApp(*this); };
    frmShade.onCloseRequest = [this] { QuitApp(*this); };
    frmShade.onDblClick = [this] { frmShade_DblClick(*this); };
    frmShade.onMouseDown = with(frmShade_MouseDown);
    sys.tray.onNotify = [this](int32_t message) { picTrayIcon_Notify(*this, message); };
    sys.tray.onShownChanged = [this] { TrayIcon_ShownChanged(*this); };
    frmMenu.mnuChangeSkin.onClick = [this] { mnuChangeSkin_Click(*this); };
    frmMenu.mnuRefreshDisplay.onClick = [this] { mnuRefreshDisplay_Click(*this); };
    frmMenu.mnuShareAgain.onClick = [this] { mnuShareAgain_Click(*this); };
    frmMenu.mnuAbout.onClick = [this] { mnuAbout_Click(*this); };
    frmMenu.mnuExit.onClick = [this] { mnuExit_Click(*this); };
    // The check marks and captions say how things stand as the menu opens.
    frmMenu.mnuFile.onOpening = [this] { mnuFile_Opening(*this); };

    // The features beside the core program, each joining through the program's events.
    InstallHotkeys(*this);
    InstallPicker(*this);
    // The bench averages the screen's pixels before the colour values convert the mean.
    InstallDetails(*this);
    InstallColourValues(*this);
    InstallSnapshot(*this);
    InstallPaletteWindow(*this);
}

Lentix::~Lentix() {
    sys.tray.onNotify = nullptr;
    sys.tray.onShownChanged = nullptr;
    sys.hotkeys.onPressed = nullptr;
    sys.keyboardGrab.onKey = nullptr;
    sys.keyboardGrab.onEnded = nullptr;
    sys.details.onButton = nullptr;
    sys.details.onDoubleClick = nullptr;
    sys.details.onClosed = nullptr;
}
