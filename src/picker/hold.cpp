#include "picker/hold.h"

#include "app/lentix.h"
#include "magnifier/sample.h"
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

}  // namespace

void DrawHoldFrame(Lentix& app) {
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
}

namespace {

void toggleHold(Lentix& app, const Sample& what) {
    if (ViewFrozen(app))
        ThawView(app);  // the next tick samples again and draws the view without the frame
    else
        FreezeView(app, what);
}

}  // namespace

bool IsHeld(const Lentix& app) { return ViewFrozen(app); }

void ToggleHold(Lentix& app) { toggleHold(app, ShownSample(app)); }

void ToggleHoldUnderPointer(Lentix& app) { toggleHold(app, SampleUnderPointer(app)); }

void picZoom_MouseDown(Lentix& app, int16_t Button, int16_t, float, float) {
    if (Button == forms::vbMiddleButton) ToggleHold(app);
}
