#include "chrome/shade_mode.h"

#include "app/lentix.h"
#include "app/modMain.h"
#include "chrome/stacking.h"
#include "app/program.h"

namespace {

// Changing or reloading the skin is for the main window, which only the Normal state shows.
void EnableSkinItems(Lentix& app, bool on) {
    app.frmMenu.mnuChangeSkin.setEnabled(on);
    app.frmMenu.mnuRefreshDisplay.setEnabled(on);
}

}  // namespace

void MinimizeToTray(Lentix& app) {
    // Hidden with no icon to come back by, the window would be lost: it rolls up instead.
    if (!app.sys.tray.shown()) {
        EnterShade(app);
        return;
    }
    EnableSkinItems(app, false);
    app.frmMain.hide();
    app.frmMain.setWindowState(forms::WindowState::Minimized);
    // A restore takes the shade window's place: the hidden shade window goes where the main
    // window is now, so that the window comes back where the user left it.
    app.frmShade.setLeft(app.frmMain.left());
    app.frmShade.setTop(app.frmMain.top());
}

void EnterShade(Lentix& app) {
    EnableSkinItems(app, false);
    app.frmMain.hide();
    app.frmShade.show();
    app.frmMain.setWindowState(forms::WindowState::Minimized);
    app.frmShade.setLeft(app.frmMain.left());
    app.frmShade.setTop(app.frmMain.top());
    SetTopmost(app, app.frmShade);
}

void RestoreMain(Lentix& app) {
    EnableSkinItems(app, true);
    app.frmMain.setLeft(app.frmShade.left());
    app.frmMain.setTop(app.frmShade.top());
    app.frmShade.hide();
    app.frmMain.setWindowState(forms::WindowState::Normal);
    app.frmMain.show();
    ReapplyTopmost(app);
}

bool InTrayState(const Lentix& app) {
    return app.frmMain.windowState() == forms::WindowState::Minimized && !app.frmShade.visible();
}

void BringBack(Lentix& app) {
    if (app.frmShade.visible())
        frmShade_DblClick(app);
    else if (InTrayState(app))
        RestoreMain(app);
    else if (app.frmMain.enabled())  // a disabled one lies under an open dialog, which stays in front
        ReapplyTopmost(app);
}

bool AnswerAnotherStart(Lentix& app, const std::string& request) {
    // An installer asks so before it replaces the program's files.
    if (request == kQuitRequest) QuitApp(app);
    if (request == kBringBackRequest) {
        BringBack(app);
        return true;
    }
    for (const auto& answer : app.events.anotherStart)
        if (answer(request)) return true;
    return false;
}

void frmShade_DblClick(Lentix& app) {
    EnableSkinItems(app, true);
    app.frmShade.hide();
    app.frmMain.setWindowState(forms::WindowState::Normal);
    app.frmMain.show();
    app.frmMain.setLeft(app.frmShade.left());
    app.frmMain.setTop(app.frmShade.top());
    ReapplyTopmost(app);
}

void frmShade_MouseDown(Lentix& app, int16_t Button, int16_t, float, float) {
    if (Button == forms::vbLeftButton) DragWindow(app, app.frmShade);
    if (Button == forms::vbRightButton) app.frmShade.popupMenu(app.frmMenu.mnuFile);
}
