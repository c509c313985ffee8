#include "chrome/caption_buttons.h"

#include "app/lentix.h"
#include "app/modMain.h"
#include "chrome/shade_mode.h"
#include "chrome/stacking.h"
#include "magnifier/tick.h"

using forms::vbFalse;
using forms::vbTrue;

namespace {

// A full button under the pointer: it shows the hover look and every other button the
// normal one, except a Grid or OnTop button that is on.
void HoverFullButton(Lentix& app, const forms::Label& hovered) {
    FrmMain& f = app.frmMain;
    PaintOver(hovered, f, f.picOver);
    for (const forms::Label* button : {&f.lblExit, &f.lblMinimize, &f.lblWindowShade, &f.lblMove})
        if (button != &hovered) PaintNormal(*button, f);
    if (app.defs.OnTopFlag == vbFalse) PaintNormal(f.lblOnTop, f);
    if (app.defs.GridFlag == vbFalse) PaintNormal(f.lblGrid, f);
}

}  // namespace

void PaintNormal(const forms::Label& label, forms::Form& form) { PaintLabelArea(label, form, form.picture().get()); }

void ResetButtons(Lentix& app) {
    FrmMain& f = app.frmMain;
    PaintNormal(f.lblExit, f);
    PaintNormal(f.lblMinimize, f);
    PaintNormal(f.lblWindowShade, f);
    PaintNormal(f.lblMove, f);
    if (app.defs.OnTopFlag == vbFalse) PaintNormal(f.lblOnTop, f);
    if (app.defs.GridFlag == vbFalse) PaintNormal(f.lblGrid, f);
}

void lblExit_MouseMove(Lentix& app, int16_t, int16_t, float, float) { HoverFullButton(app, app.frmMain.lblExit); }
void lblMinimize_MouseMove(Lentix& app, int16_t, int16_t, float, float) { HoverFullButton(app, app.frmMain.lblMinimize); }
void lblWindowShade_MouseMove(Lentix& app, int16_t, int16_t, float, float) {
    HoverFullButton(app, app.frmMain.lblWindowShade);
}
void lblMove_MouseMove(Lentix& app, int16_t, int16_t, float, float) { HoverFullButton(app, app.frmMain.lblMove); }

// The two toggles touch nothing but themselves.
void lblGrid_MouseMove(Lentix& app, int16_t, int16_t, float, float) {
    PaintOver(app.frmMain.lblGrid, app.frmMain, app.frmMain.picOver);
}
void lblOnTop_MouseMove(Lentix& app, int16_t, int16_t, float, float) {
    PaintOver(app.frmMain.lblOnTop, app.frmMain, app.frmMain.picOver);
}

void frmMain_MouseMove(Lentix& app, int16_t, int16_t, float, float) { ResetButtons(app); }

void lblExit_Click(Lentix& app) { QuitApp(app); }
void lblMinimize_Click(Lentix& app) { MinimizeToTray(app); }
void lblWindowShade_Click(Lentix& app) { EnterShade(app); }
void lblMove_DblClick(Lentix& app) { EnterShade(app); }

void lblMove_MouseDown(Lentix& app, int16_t Button, int16_t, float, float) {
    if (Button == forms::vbLeftButton) DragWindow(app, app.frmMain);
    if (Button == forms::vbRightButton) app.frmMain.popupMenu(app.frmMenu.mnuFile);
}

// The grid itself follows with the zoom view's next redraw.
void lblGrid_Click(Lentix& app) { app.defs.GridFlag = app.defs.GridFlag == vbTrue ? vbFalse : vbTrue; }

void lblOnTop_Click(Lentix& app) {
    if (app.defs.OnTopFlag == vbTrue) {
        app.defs.OnTopFlag = vbFalse;
        ClearTopmost(app, app.frmMain);
    } else {
        app.defs.OnTopFlag = vbTrue;
        SetTopmost(app, app.frmMain);
    }
}
