#include "magnifier/tick.h"

#include "magnifier/modLentix.h"
#include "magnifier/sample.h"

using forms::vbTrue;

namespace {

// Steps 2 to 10: the readouts from the pointer, and the view when it must be redrawn.
void sample(Lentix& app) {
    FrmMain& f = app.frmMain;
    auto& d = app.defs;
    const forms::Point readAt{GetMouseX(app), GetMouseY(app)};
    const Sample read = ReadSample(app, readAt);
    ShowReadouts(app, read);

    f.RedrawElapsed = f.RedrawElapsed + f.tmPrincipal.interval;
    const forms::Point pt = app.sys.screen.cursorPos();
    if (pt.x != d.LastMouseX || pt.y != d.LastMouseY || f.RedrawElapsed >= 250) {
        DrawZoom(app, pt);
        f.RedrawElapsed = 0;
    }
    d.LastMouseX = pt.x;
    d.LastMouseY = pt.y;
    NoteSample(app, {pt, read.colour});
}

void steps(Lentix& app) {
    FrmMain& f = app.frmMain;
    auto& d = app.defs;
    if (f.windowState() == forms::WindowState::Minimized) return;

    if (ViewFrozen(app)) {
        // Frozen: the readouts and the view stay; only a redraw asked meanwhile (a new zoom, a
        // skin reload, the grid) draws the frozen view again.
        if (RedrawAsked(app)) ShowFrozenView(app);
    } else if (OnOwnWindow(app, app.sys.screen.cursorPos())) {
        // Read here, the readouts would show the program's own pixels, and a click on the
        // swatch would copy them.
        KeepLastOutside(app);
    } else {
        sample(app);
    }

    if (d.OnTopFlag == vbTrue) PaintOver(f.lblOnTop, f, f.picOver);
    if (d.GridFlag == vbTrue) PaintOver(f.lblGrid, f, f.picOver);
}

}  // namespace

void tmPrincipal_Timer(Lentix& app) {
    steps(app);
    app.events.ticked.raise();
}

void PaintOver(const forms::Label& label, forms::Form& form, const forms::PictureBox& picture) {
    PaintLabelArea(label, form, picture.picture().get());
}

void PaintLabelArea(const forms::Label& label, forms::Form& form, const forms::Image* picture) {
    const auto x = forms::toInteger(label.left()), y = forms::toInteger(label.top());
    const auto w = forms::toInteger(label.width()), h = forms::toInteger(label.height());
    // A rectangle beyond the 16-bit range has no place on the window to paint.
    if (!x || !y || !w || !h || !picture) return;
    form.paintPicture(*picture, {*x, *y, *w, *h}, *x, *y);
}
