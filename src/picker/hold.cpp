#include "picker/hold.h"

#include "app/lentix.h"
#include "picker/picker_menu.h"
#include "picker/sample.h"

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

void toggleHold(Lentix& app, const Sampled& what) {
    PickerView& p = app.pickerView;
    p.Held = !p.Held;
    if (p.Held) {
        p.HeldSample = what;
        ShowHeld(app);
    } else {
        // The next tick samples again and draws the view without the frame.
        app.defs.LastMouseX = -100;
    }
    ShowPickerMenu(app);
}

}  // namespace

bool IsHeld(const Lentix& app) { return app.pickerView.Held; }

void ToggleHold(Lentix& app) { toggleHold(app, ShownSample(app)); }

void ToggleHoldUnderPointer(Lentix& app) { toggleHold(app, SampleUnderPointer(app)); }

void ShowHeld(Lentix& app) {
    const Sampled& held = app.pickerView.HeldSample;
    ShowReadouts(app, held);
    DrawSampleView(app, held);
    drawHoldFrame(app);
}

void picZoom_MouseDown(Lentix& app, int16_t Button, int16_t, float, float) {
    if (Button == forms::vbMiddleButton) ToggleHold(app);
}
