#include "magnifier/sample.h"

#include <cstdio>

#include "app/lentix.h"
#include "magnifier/modLentix.h"

using forms::decimalText;

bool OnOwnWindow(Lentix& app, const forms::Point& pt) { return app.sys.windows.ownWindowAt(pt); }

Sample ReadSample(Lentix& app, const forms::Point& pt) {
    const forms::Colour c = GetCursorColor(app);
    if (c == CLR_INVALID) return {pt, std::nullopt};
    Sample read{pt, c};
    app.events.sampleRead.raise(read);
    return read;
}

void NoteSample(Lentix& app, const Sample& sample) {
    app.view.shown = sample;
    app.view.drawnGrid = app.defs.GridFlag;
}

void KeepLastOutside(Lentix& app) {
    const auto& last = app.view.shown;
    // Nothing to show before the first sample outside, and no pixel of ours is read instead.
    if (!last || !RedrawAsked(app)) return;
    ShowReadouts(app, *last);
    DrawSampleView(app, *last);
}

void ShowReadouts(Lentix& app, const Sample& s) {
    FrmMain& f = app.frmMain;
    f.lblMouseX.setCaption(decimalText(s.at.x));
    f.lblMouseY.setCaption(decimalText(s.at.y));
    if (!s.colour) {
        for (forms::Label* l : {&f.lblRed, &f.lblGreen, &f.lblBlue, &f.lblHTML}) l->setCaption("-");
    } else {
        const forms::Colour c = *s.colour;
        f.picColor.setBackColour(c);
        const uint32_t red = forms::redOf(c), green = forms::greenOf(c), blue = forms::blueOf(c);
        f.lblRed.setCaption(decimalText(static_cast<int32_t>(red)));
        f.lblGreen.setCaption(decimalText(static_cast<int32_t>(green)));
        f.lblBlue.setCaption(decimalText(static_cast<int32_t>(blue)));
        char html[8];
        std::snprintf(html, sizeof html, "#%02X%02X%02X", red, green, blue);
        f.lblHTML.setCaption(html);
    }
    app.events.readoutsShown.raise(s);
}

void AskRedraw(Lentix& app) {
    // The tick redraws when the pointer is not where it last saw it; no pointer is at -100
    // in X and the view's own place at once.
    app.defs.LastMouseX = -100;
}

bool RedrawAsked(const Lentix& app) { return app.defs.LastMouseX == -100 || app.defs.GridFlag != app.view.drawnGrid; }

void DrawSampleView(Lentix& app, const Sample& s) {
    DrawZoom(app, s.at);
    app.defs.LastMouseX = s.at.x;
    app.defs.LastMouseY = s.at.y;
    app.view.drawnGrid = app.defs.GridFlag;
}

void FreezeView(Lentix& app, const Sample& sample) {
    app.view.frozen = sample;
    ShowFrozenView(app);
}

void ThawView(Lentix& app) {
    app.view.frozen.reset();
    AskRedraw(app);
}

bool ViewFrozen(const Lentix& app) { return app.view.frozen.has_value(); }

void ShowFrozenView(Lentix& app) {
    const Sample held = *app.view.frozen;
    ShowReadouts(app, held);
    DrawSampleView(app, held);
}
