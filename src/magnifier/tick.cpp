#include "magnifier/tick.h"

#include <cstdio>

#include "magnifier/modLentix.h"
#include "picker/hold.h"
#include "picker/sample.h"

using forms::decimalText;
using forms::vbTrue;

namespace {

std::string hexPair(uint32_t channel) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", channel & 0xFF);
    return text;
}

// Steps 2 to 10: the readouts from the pointer, and the view when it must be redrawn.
void sample(Lentix& app) {
    FrmMain& f = app.frmMain;
    auto& d = app.defs;
    f.lblMouseX.setCaption(decimalText(GetMouseX(app)));
    f.lblMouseY.setCaption(decimalText(GetMouseY(app)));

    const forms::Colour c = GetCursorColor(app);
    if (c == CLR_INVALID) {
        // A pixel that cannot be read has no colour to show: the swatch keeps its colour and
        // the readouts say that nothing was read.
        f.lblRed.setCaption("-");
        f.lblGreen.setCaption("-");
        f.lblBlue.setCaption("-");
        f.lblHTML.setCaption("-");
    } else {
        f.picColor.setBackColour(c);
        const int32_t shown = static_cast<int32_t>(f.picColor.backColour());
        const int32_t red = shown & 0xFF;
        const int32_t green = (shown / 256) & 0xFF;
        const int32_t blue = (shown / 65536) & 0xFF;
        f.lblRed.setCaption(decimalText(red));
        f.lblGreen.setCaption(decimalText(green));
        f.lblBlue.setCaption(decimalText(blue));
        f.lblHTML.setCaption("#" + hexPair(red) + hexPair(green) + hexPair(blue));
    }

    f.RedrawElapsed = f.RedrawElapsed + f.tmPrincipal.interval;
    const forms::Point pt = app.sys.screen.cursorPos();
    if (pt.x != d.LastMouseX || pt.y != d.LastMouseY || f.RedrawElapsed >= 250) {
        DrawZoom(app, pt);
        f.RedrawElapsed = 0;
    }
    d.LastMouseX = pt.x;
    d.LastMouseY = pt.y;
    NoteSample(app, {pt, c == CLR_INVALID ? 0 : c, c != CLR_INVALID});
}

}  // namespace

void tmPrincipal_Timer(Lentix& app) {
    FrmMain& f = app.frmMain;
    auto& d = app.defs;
    if (f.windowState() == forms::WindowState::Minimized) return;

    if (IsHeld(app)) {
        // Held: the readouts and the view stay; only a redraw asked meanwhile (a new zoom, a
        // skin reload, the grid) draws the held view again.
        if (RedrawAsked(app)) ShowHeld(app);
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
