#include "picker/hold.h"

#include <cstdio>

#include "app/lentix.h"
#include "forms/numbers.h"
#include "magnifier/modLentix.h"
#include "picker/picker_menu.h"

using forms::decimalText;

namespace {

// Diagonal stripes of red and white, four pixels wide: plain on any picture and any skin.
forms::Image holdStripes() {
    forms::Image stripes(8, 8);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            stripes.setPixel(x, y, (x + y) % 8 < 4 ? forms::rgb(255, 0, 0) : forms::rgb(255, 255, 255));
    return stripes;
}

// In the window's pixels, so that the frame is as plain on a monitor of a larger scale.
constexpr int32_t kFrameWidth = 2;

// The frame around the view's edge, over what the view shows.
void drawHoldFrame(Lentix& app) {
    forms::PictureBox& view = app.frmMain.picZoom;
    static const forms::Image stripes = holdStripes();
    const int32_t W = forms::nearestInt32(view.scaleWidth());
    const int32_t H = forms::nearestInt32(view.scaleHeight());
    const forms::Rect& shown = view.imageArea();
    const forms::Point origin{-shown.x, -shown.y};
    const int32_t t = kFrameWidth * app.frmMain.scale();
    forms::Image& image = view.image();
    image.fillPattern({origin.x, origin.y, W, t}, stripes, origin);
    image.fillPattern({origin.x, origin.y + H - t, W, t}, stripes, origin);
    image.fillPattern({origin.x, origin.y, t, H}, stripes, origin);
    image.fillPattern({origin.x + W - t, origin.y, t, H}, stripes, origin);
    view.refresh();
}

// The readouts as the tick writes them for this sample.
void showReadouts(FrmMain& f, const Sampled& s) {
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

bool onMainWindow(const Lentix& app, const forms::Point& pt) {
    return app.frmMain.visible() && app.frmMain.deviceBounds().contains(pt);
}

}  // namespace

bool IsHeld(const Lentix& app) { return app.pickerView.Held; }

void ToggleHold(Lentix& app) {
    PickerView& p = app.pickerView;
    if (p.Held) {
        p.Held = false;
        // The next tick samples again and draws the view without the frame.
        app.defs.LastMouseX = -100;
        ShowPickerMenu(app);
        return;
    }
    p.Held = true;
    const forms::Point pointer = app.sys.screen.cursorPos();
    if (onMainWindow(app, pointer) && p.SampledOutside) {
        p.HeldSample = p.LastOutside;
    } else {
        const bool drawn = app.defs.LastMouseX != -100;
        p.HeldSample = {drawn ? forms::Point{app.defs.LastMouseX, app.defs.LastMouseY} : pointer,
                        app.frmMain.picColor.backColour(), app.frmMain.lblHTML.caption() != "-"};
    }
    ShowHeld(app);
    ShowPickerMenu(app);
}

void ShowHeld(Lentix& app) {
    const Sampled& held = app.pickerView.HeldSample;
    showReadouts(app.frmMain, held);
    DrawZoom(app, held.at);
    drawHoldFrame(app);
    app.defs.LastMouseX = held.at.x;
    app.defs.LastMouseY = held.at.y;
}

void NoteSample(Lentix& app, const forms::Point& pt) {
    if (onMainWindow(app, pt)) return;
    PickerView& p = app.pickerView;
    p.LastOutside = {pt, app.frmMain.picColor.backColour(), app.frmMain.lblHTML.caption() != "-"};
    p.SampledOutside = true;
}

void picZoom_MouseDown(Lentix& app, int16_t Button, int16_t, float, float) {
    if (Button == forms::vbMiddleButton) ToggleHold(app);
}
