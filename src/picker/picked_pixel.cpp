#include "picker/picked_pixel.h"

#include "app/lentix.h"
#include "forms/numbers.h"
#include "magnifier/modLentix.h"
#include "magnifier/sample.h"
#include "picker/picker_state.h"

namespace {

// Black on light pixels, white on dark ones, by the pixel's luminance.
forms::Colour contrastWith(forms::Colour c) {
    const uint32_t red = forms::redOf(c), green = forms::greenOf(c), blue = forms::blueOf(c);
    return 299 * red + 587 * green + 114 * blue >= 128000 ? forms::rgb(0, 0, 0) : forms::rgb(255, 255, 255);
}

}  // namespace

int32_t GridLine(int32_t count, float step) {
    float at = 0.0f;
    for (int32_t i = 0; i < count; ++i) at = at + step;
    return forms::floorInt32(at);
}

GridCell PickedCell(const forms::Point& pt, int32_t W, int32_t H, float ZoomFactor) {
    // The view's source column and row of `pt`, counted from the source origin, are the
    // grid's cell indexes: the grid starts where the source does.
    const ZoomRects r = ZoomSource(pt, W, H, ZoomFactor);
    const int32_t column = pt.x - r.srcX, row = pt.y - r.srcY;
    return {GridLine(column, ZoomFactor), GridLine(row, ZoomFactor), GridLine(column + 1, ZoomFactor),
            GridLine(row + 1, ZoomFactor)};
}

void MarkPickedPixel(Lentix& app, const forms::Point& pt) {
    if (!app.picker->markPixel || app.defs.GridFlag != forms::vbTrue || app.defs.ZoomFactor < 3.0f) return;
    forms::PictureBox& view = app.frmMain.picZoom;
    const int32_t W = forms::nearestInt32(view.scaleWidth());
    const int32_t H = forms::nearestInt32(view.scaleHeight());
    const GridCell c = PickedCell(pt, W, H, app.defs.ZoomFactor);
    const forms::Colour ink = contrastWith(app.frmMain.picColor.backColour());
    // The image starts at imageArea's corner; the fills clip what lies outside it.
    const forms::Rect& shown = view.imageArea();
    const int32_t x = c.left - shown.x, y = c.top - shown.y;
    const int32_t w = c.right - c.left + 1, h = c.bottom - c.top + 1;
    forms::Image& image = view.image();
    image.fillRect({x, y, w, 1}, ink);
    image.fillRect({x, c.bottom - shown.y, w, 1}, ink);
    image.fillRect({x, y, 1, h}, ink);
    image.fillRect({c.right - shown.x, y, 1, h}, ink);
}

void ToggleMarkPixel(Lentix& app) {
    app.picker->markPixel = !app.picker->markPixel;
    // The next tick redraws the view, at the held point while held.
    AskRedraw(app);
}
