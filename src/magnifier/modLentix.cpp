#include "magnifier/modLentix.h"

#include "app/lentix.h"
#include "forms/numbers.h"

using forms::floorInt32;
using forms::nearestInt32;

int32_t GetMouseX(Lentix& app) { return app.sys.screen.cursorPos().x; }
int32_t GetMouseY(Lentix& app) { return app.sys.screen.cursorPos().y; }

forms::Colour GetCursorColor(Lentix& app) {
    const forms::Point pt = app.sys.screen.cursorPos();
    return app.sys.screen.pixel(pt).value_or(CLR_INVALID);
}

ZoomRects ZoomSource(const forms::Point& pt, int32_t W, int32_t H, float ZoomFactor) {
    const double Z = ZoomFactor;
    ZoomRects r;
    // In 64 bits: the pointer's place comes from the desktop and may be any number.
    r.srcX = forms::saturated(int64_t{pt.x} - floorInt32(W / 2.0 / Z));
    r.srcY = forms::saturated(int64_t{pt.y} - floorInt32(H / 2.0 / Z));
    r.srcW = floorInt32(W / Z);
    r.srcH = floorInt32(H / Z);
    // One more source column or row when the stretched copy falls short of the view's edge.
    r.dstW = floorInt32(Z * r.srcW);
    if (r.dstW < W) {
        r.dstW = nearestInt32(r.dstW + Z);
        r.srcW = forms::saturated(int64_t{r.srcW} + 1);
    }
    r.dstH = floorInt32(Z * r.srcH);
    if (r.dstH < H) {
        r.dstH = nearestInt32(r.dstH + Z);
        r.srcH = forms::saturated(int64_t{r.srcH} + 1);
    }
    return r;
}

forms::Rect ZoomSourcePart(const ZoomRects& r, const forms::Rect& shown) {
    const forms::Rect drawn = shown.intersected({0, 0, r.dstW, r.dstH});
    if (drawn.empty() || r.srcW <= 0 || r.srcH <= 0) return {};
    // The stretch's own rule: destination column x shows source column floor(x * srcW / dstW).
    const auto column = [&](int32_t x) { return static_cast<int32_t>(static_cast<int64_t>(x) * r.srcW / r.dstW); };
    const auto row = [&](int32_t y) { return static_cast<int32_t>(static_cast<int64_t>(y) * r.srcH / r.dstH); };
    const int32_t left = column(drawn.x), top = row(drawn.y);
    return {left, top, column(drawn.right() - 1) + 1 - left, row(drawn.bottom() - 1) + 1 - top};
}

void DrawZoom(Lentix& app, const forms::Point& pt) {
    forms::PictureBox& view = app.frmMain.picZoom;
    const int32_t W = nearestInt32(view.scaleWidth());
    const int32_t H = nearestInt32(view.scaleHeight());
    const ZoomRects r = ZoomSource(pt, W, H, app.defs.ZoomFactor);
    // Only the view's part inside the window is kept (imageArea) and can show: the screen
    // behind it is read and stretched as the whole view would stretch it, and nothing else,
    // so a view reaching far past the window costs what shows of it.
    const forms::Rect shown = view.imageArea();
    const forms::Rect part = ZoomSourcePart(r, shown);

    view.clear();
    if (!part.empty()) {
        // The screen outside every monitor reads as black; the rectangle is never clamped.
        app.sys.screen.copy({r.srcX + part.x, r.srcY + part.y, part.w, part.h}, app.frmMain.ScreenCopy);
        view.image().stretchFrom(app.frmMain.ScreenCopy, {part.x, part.y}, r.srcW, r.srcH,
                                 {-shown.x, -shown.y, r.dstW, r.dstH});
    }

    if (app.defs.GridFlag == forms::vbTrue) DrawGrid(app);
    // What features lay over the view goes into the same refresh.
    app.events.viewDrawn.raise(pt);
    view.refresh();
}

void DrawGrid(Lentix& app) {
    if (app.defs.ZoomFactor < 3.0f) return;
    forms::PictureBox& view = app.frmMain.picZoom;
    // The brush never changes: made once, it costs the redraw no allocation.
    static const forms::Image brush = MakeCheckerBrush(forms::rgb(128, 128, 128), forms::rgb(192, 192, 192));
    const auto w = forms::toInteger(view.scaleWidth()).value_or(0);
    const auto h = forms::toInteger(view.scaleHeight()).value_or(0);

    // The lines lie in the view's pixels, with the checker's origin at the view's corner; its
    // image starts at imageArea's corner and clips the lines before that part, and the loops
    // end where it ends.
    const forms::Rect& shown = view.imageArea();
    const forms::Point origin{-shown.x, -shown.y};
    const float right = static_cast<float>(shown.right()), bottom = static_cast<float>(shown.bottom());

    const float s = app.defs.ZoomFactor;
    for (float x = 0.0f; x <= static_cast<float>(w) && x < right; x = x + s)
        view.image().fillPattern({floorInt32(x) - shown.x, -shown.y, 1, h}, brush, origin);
    for (float y = 0.0f; y <= static_cast<float>(h) && y < bottom; y = y + s)
        view.image().fillPattern({-shown.x, floorInt32(y) - shown.y, w, 1}, brush, origin);
}

forms::Image MakeCheckerBrush(forms::Colour colourA, forms::Colour colourB) {
    if (static_cast<int32_t>(colourA) < 0) colourA = forms::systemColour(colourA & 0xFF);
    if (static_cast<int32_t>(colourB) < 0) colourB = forms::systemColour(colourB & 0xFF);
    forms::Image brush(8, 8);
    for (int32_t y = 0; y < 8; y += 2) {
        for (int32_t x = 0; x < 8; x += 2) {
            brush.setPixel(x, y, colourA);
            brush.setPixel(x + 1, y, colourB);
            brush.setPixel(x, y + 1, colourB);
            brush.setPixel(x + 1, y + 1, colourA);
        }
    }
    return brush;
}
