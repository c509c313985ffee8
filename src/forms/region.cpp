#include "forms/region.h"

#include <cassert>

namespace forms {

void Region::addRow(int32_t y, std::span<const Run> runs) {
    assert((rects_.empty() || y >= rects_.back().bottom()) && "rows are added top to bottom");
    if (runs.empty()) return;
    const size_t bandSize = rects_.size() - lastBand_;
    bool extends = !rects_.empty() && rects_.back().bottom() == y && bandSize == runs.size();
    for (size_t i = 0; extends && i < runs.size(); ++i) {
        const Rect& r = rects_[lastBand_ + i];
        extends = r.x == runs[i].x0 && r.right() == runs[i].x1;
    }
    if (extends) {
        for (size_t i = lastBand_; i < rects_.size(); ++i) ++rects_[i].h;
        return;
    }
    lastBand_ = rects_.size();
    for (const Run& run : runs) {
        assert(run.x1 > run.x0 && "runs are never empty");
        rects_.push_back({run.x0, y, run.x1 - run.x0, 1});
    }
}

bool Region::contains(Point p) const {
    for (const Rect& r : rects_)
        if (r.contains(p)) return true;
    return false;
}

Region Region::scaled(int32_t n) const {
    assert(n >= 1);
    Region out;
    out.rects_.reserve(rects_.size());
    for (const Rect& r : rects_) out.rects_.push_back({r.x * n, r.y * n, r.w * n, r.h * n});
    // Bands stay bands: only their heights grow, so the last one starts where it did.
    out.lastBand_ = lastBand_;
    return out;
}

}  // namespace forms
