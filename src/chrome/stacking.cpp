#include "chrome/stacking.h"

void SetTopmost(Lentix& app, forms::Form& form) { app.sys.windows.setTopmost(form); }

void ClearTopmost(Lentix& app, forms::Form& form) { app.sys.windows.clearTopmost(form); }

void DragWindow(Lentix& app, forms::Form& form) {
    // The press that starts a move is always one of the moved window's own.
    form.releaseCapture();
    app.sys.windows.dragMove(form);
}

void ReapplyTopmost(Lentix& app) {
    SetTopmost(app, app.frmMain);
    // Passing through the topmost band is what brings a window that is not topmost to the
    // front of the ordinary ones.
    if (app.defs.OnTopFlag != forms::vbTrue) ClearTopmost(app, app.frmMain);
}

void DialogOpened(Lentix& app, forms::Form& dialog) {
    app.frmMain.setEnabled(false);
    SetTopmost(app, app.frmMain);
    SetTopmost(app, dialog);
}

void DialogClosed(Lentix& app) {
    app.frmMain.setEnabled(true);
    ReapplyTopmost(app);
}
