#include "chrome/caption_buttons.h"

#include "app/lentix.h"
#include "chrome/stacking.h"

void lblMove_MouseDown(Lentix& app, int16_t Button, int16_t, float, float) {
    if (Button == forms::vbLeftButton) DragWindow(app, app.frmMain);
    if (Button == forms::vbRightButton) app.frmMain.popupMenu(app.frmMenu.mnuFile);
}
