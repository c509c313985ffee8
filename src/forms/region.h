// A window shape: a set of pixels kept as row bands of disjoint runs, the form in which
// window systems (X11 shapes, Win32 regions) take them.
#pragma once

#include <span>
#include <vector>

#include "forms/geometry.h"

namespace forms {

// The pixels [x0, x1) of one row.
struct Run {
    int32_t x0 = 0;
    int32_t x1 = 0;
    friend bool operator==(const Run&, const Run&) = default;
};

class Region {
public:

    // Adds row y with its runs, left to right and disjoint. Rows are added top to bottom;
    // a row equal to the band just above it extends that band.
    void addRow(int32_t y, std::span<const Run> runs);

    bool empty() const { return rects_.empty(); }
    bool contains(Point p) const;
    // Disjoint rectangles in bands, top to bottom and left to right.
    const std::vector<Rect>& rects() const { return rects_; }
    // The same shape with every pixel made an n x n block: a window drawn n times larger.
    Region scaled(int32_t n) const;

    friend bool operator==(const Region& a, const Region& b) { return a.rects_ == b.rects_; }

private:
    std::vector<Rect> rects_;
    size_t lastBand_ = 0;  // index of the first rectangle of the last band
};

}  // namespace forms
