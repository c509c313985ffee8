// The cursor and colour readers and the magnified view.
#pragma once

#include <cstdint>

#include "app/lentix.h"
#include "forms/image.h"

// What a colour read yields when the pixel cannot be read.
inline constexpr forms::Colour CLR_INVALID = 0xFFFFFFFFu;

int32_t GetMouseX(Lentix& app);
int32_t GetMouseY(Lentix& app);
// The colour of the screen pixel under the cursor, or CLR_INVALID.
forms::Colour GetCursorColor(Lentix& app);

// The screen rectangle a zoom view of W x H shows around `pt`, and the size it is stretched to.
struct ZoomRects {
    int32_t srcX, srcY, srcW, srcH, dstW, dstH;
};
ZoomRects ZoomSource(const forms::Point& pt, int32_t W, int32_t H, float ZoomFactor);
// The source columns and rows (from the source origin) that the stretch of `r` shows in the
// part `shown` of the view: all that must be read to draw that part. Empty when none shows.
forms::Rect ZoomSourcePart(const ZoomRects& r, const forms::Rect& shown);

// Draws the screen around `pt` into the zoom view, stretched by the zoom factor.
void DrawZoom(Lentix& app, const forms::Point& pt);
// Lays the pixel grid over the zoom view from a zoom of 3 upward.
void DrawGrid(Lentix& app);
// The 8 x 8 checker of two colours that the grid lines are drawn with; a colour below zero
// (as a signed value) is a system colour.
forms::Image MakeCheckerBrush(forms::Colour colourA, forms::Colour colourB);
