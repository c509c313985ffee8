#include "picker/sample.h"

#include <cstdio>

#include "app/lentix.h"
#include "forms/numbers.h"
#include "magnifier/modLentix.h"

using forms::decimalText;

namespace {

// The pixel under the pointer read now.
Sampled readNow(Lentix& app, const forms::Point& pt) {
    const forms::Colour c = GetCursorColor(app);
    return {pt, c == CLR_INVALID ? 0 : c, c != CLR_INVALID};
}

// What the readouts show, or nothing read when nothing has been sampled yet.
Sampled shown(const Lentix& app) { return app.pickerView.Shown.value_or(Sampled{}); }

bool mainWindowAway(const Lentix& app) { return app.frmMain.windowState() == forms::WindowState::Minimized; }

}  // namespace

bool OnOwnWindow(Lentix& app, const forms::Point& pt) { return app.sys.windows.ownWindowAt(pt); }

void NoteSample(Lentix& app, const Sampled& sample) {
    app.pickerView.Shown = sample;
    app.pickerView.ViewGrid = app.defs.GridFlag;
}

void KeepLastOutside(Lentix& app) {
    const auto& last = app.pickerView.Shown;
    // Nothing to show before the first sample outside, and no pixel of ours is read instead.
    if (!last || !RedrawAsked(app)) return;
    ShowReadouts(app, *last);
    DrawSampleView(app, *last);
}

Sampled ShownSample(Lentix& app) {
    if (app.pickerView.Held) return app.pickerView.HeldSample;
    if (mainWindowAway(app)) return SampleUnderPointer(app);
    return shown(app);
}

Sampled SampleUnderPointer(Lentix& app) {
    if (app.pickerView.Held) return app.pickerView.HeldSample;
    const forms::Point pt = app.sys.screen.cursorPos();
    if (OnOwnWindow(app, pt)) return shown(app);
    return readNow(app, pt);
}

void ShowReadouts(Lentix& app, const Sampled& s) {
    FrmMain& f = app.frmMain;
    f.lblMouseX.setCaption(decimalText(s.at.x));
    f.lblMouseY.setCaption(decimalText(s.at.y));
    if (!s.readable) {
        for (forms::Label* l : {&f.lblRed, &f.lblGreen, &f.lblBlue, &f.lblHTML}) l->setCaption("-");
        return;
    }
    f.picColor.setBackColour(s.colour);
    const uint32_t red = s.colour & 0xFF, green = (s.colour >> 8) & 0xFF, blue = (s.colour >> 16) & 0xFF;
    f.lblRed.setCaption(decimalText(static_cast<int32_t>(red)));
    f.lblGreen.setCaption(decimalText(static_cast<int32_t>(green)));
    f.lblBlue.setCaption(decimalText(static_cast<int32_t>(blue)));
    char html[8];
    std::snprintf(html, sizeof html, "#%02X%02X%02X", red, green, blue);
    f.lblHTML.setCaption(html);
}

bool RedrawAsked(const Lentix& app) {
    return app.defs.LastMouseX == -100 || app.defs.GridFlag != app.pickerView.ViewGrid;
}

void DrawSampleView(Lentix& app, const Sampled& s) {
    DrawZoom(app, s.at);
    app.defs.LastMouseX = s.at.x;
    app.defs.LastMouseY = s.at.y;
    app.pickerView.ViewGrid = app.defs.GridFlag;
}
