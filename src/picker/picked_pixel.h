// The picked pixel's cell outlined over the zoom view's grid.
#pragma once

#include <cstdint>

#include "forms/geometry.h"

struct Lentix;

// The grid lines around the cell of the pixel at `pt` in a W x H view centred on it: the
// columns of its left and right lines and the rows of its top and bottom ones.
struct GridCell {
    int32_t left, top, right, bottom;
    bool operator==(const GridCell&) const = default;
};
GridCell PickedCell(const forms::Point& pt, int32_t W, int32_t H, float ZoomFactor);
// The grid's line after `count` steps of the zoom, summed in floats as the grid sums them, so
// that an outline lies on the grid's own lines at uneven zooms too.
int32_t GridLine(int32_t count, float step);

// Outlines the cell of `pt`, drawn after the grid, in black or white against the swatch's
// colour; nothing without a grid or with the mark turned off.
void MarkPickedPixel(Lentix& app, const forms::Point& pt);
// Turns the mark on or off and redraws the view.
void ToggleMarkPixel(Lentix& app);
