#include "app/frmMain.h"

// The notification-area icon comes with the tray service; until then there is none to add
// or remove.
void AddTrayIcon(Lentix&) {}
void DelTrayIcon(Lentix&) {}
