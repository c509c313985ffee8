#include "chrome/tray.h"

#include <string>

#include "app/lentix.h"
#include "chrome/shade_mode.h"

void AddTrayIcon(Lentix& app) { app.sys.tray.add(app.frmMain.icon(), std::string(":: ") + kAppName + " ::"); }

void DelTrayIcon(Lentix& app) { app.sys.tray.remove(); }

void picTrayIcon_Notify(Lentix& app, int32_t message) {
    // Read by the message's number, never by a pointer position scaled to twips, so that
    // the buttons mean the same at every screen scale.
    if (message == platform::mouse_message::kLeftDown) RestoreMain(app);
    if (message == platform::mouse_message::kRightDown) app.frmMain.popupMenu(app.frmMenu.mnuFile);
}

void TrayIcon_ShownChanged(Lentix& app) {
    // The area's host quit while the icon was the only way back: the window rolls up.
    if (!app.sys.tray.shown() && InTrayState(app)) EnterShade(app);
}
