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

void DialogClosed(Lentix& app, forms::Form& dialog) {
    // The tray menu can open the other dialog while one is open; the main window stays
    // disabled under it until the last one closes.
    forms::Form* open[] = {app.frmAbout.loaded() ? &*app.frmAbout : nullptr,
                           app.frmChangeSkin.loaded() ? &*app.frmChangeSkin : nullptr};
    for (forms::Form* other : open) {
        if (!other || other == &dialog) continue;
        DialogOpened(app, *other);
        return;
    }
    app.frmMain.setEnabled(true);
    ReapplyTopmost(app);
}
