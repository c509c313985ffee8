#include <cstdint>

#include "app/lentix.h"
#include "details/details_state.h"
#include "details/sample_size.h"
#include "forms/numbers.h"
#include "magnifier/modLentix.h"
#include "picker/picked_pixel.h"

namespace {

// Dashes this long, black then white, stay plain on any picture.
constexpr int32_t kDash = 3;

forms::Colour dashAt(int32_t along) {
    return (along / kDash) % 2 == 0 ? forms::rgb(0, 0, 0) : forms::rgb(255, 255, 255);
}

}  // namespace

void DrawSampleBox(Lentix& app, const forms::Point& pt) {
    const int32_t side = app.details->sampleSide;
    const float zoom = app.defs.ZoomFactor;
    // Below two pixels a cell, the outline would cover the pixels it is to show.
    if (side == 1 || zoom < 2.0f) return;
    forms::PictureBox& view = app.frmMain.picZoom;
    const int32_t W = forms::nearestInt32(view.scaleWidth());
    const int32_t H = forms::nearestInt32(view.scaleHeight());
    // The source column and row of `pt`, counted from the source origin, index the grid's
    // cells, as for the picked pixel's mark.
    const ZoomRects r = ZoomSource(pt, W, H, zoom);
    const int32_t half = side / 2;
    const int32_t column = pt.x - r.srcX, row = pt.y - r.srcY;
    if (column - half < 0 || row - half < 0) return;
    const int32_t left = GridLine(column - half, zoom), top = GridLine(row - half, zoom);
    const int32_t right = GridLine(column + half + 1, zoom), bottom = GridLine(row + half + 1, zoom);
    if (right >= W || bottom >= H) return;

    // The image starts at imageArea's corner; what lies outside it is left out.
    forms::Image& image = view.image();
    const forms::Rect& shown = view.imageArea();
    const auto put = [&](int32_t x, int32_t y, int32_t along) {
        const int32_t ix = x - shown.x, iy = y - shown.y;
        if (ix >= 0 && iy >= 0 && ix < image.width() && iy < image.height()) image.setPixel(ix, iy, dashAt(along));
    };
    // The dashes run round the box from its top-left corner.
    const int32_t w = right - left, h = bottom - top;
    for (int32_t i = 0; i < w; ++i) put(left + i, top, i);
    for (int32_t i = 0; i < h; ++i) put(right, top + i, w + i);
    for (int32_t i = 0; i < w; ++i) put(right - i, bottom, w + h + i);
    for (int32_t i = 0; i < h; ++i) put(left, bottom - i, 2 * w + h + i);
}
