/*
 * Turns form client pixels into places relative to a control's frame, and decides when a label's
 * text wraps or is narrowed.
 */
#include "forms/dialog_layout.h"

#include "forms/dialog_controls.h"

namespace forms {

namespace {
constexpr int32_t kNarrowest = 80;
constexpr int32_t kStretchStep = 2;
}  // namespace

Point containerOrigin(const Control& c) {
    if (!c.container()) return {};
    const Rect outer = c.container()->pixelRect();
    return {outer.x, outer.y};
}

Rect placeInContainer(const Control& c) {
    const Rect r = c.pixelRect();
    const Point o = containerOrigin(c);
    return {r.x - o.x, r.y - o.y, r.w, r.h};
}

bool labelWraps(int32_t labelHeight, int32_t lineSpacing) { return labelHeight >= 2 * lineSpacing; }

int32_t fittedStretch(const std::function<bool(int32_t stretch)>& fits) {
    // Tries 100, 98 and so on down to 82; 80 is returned untested, so the text may still not fit.
    for (int32_t stretch = 100; stretch > kNarrowest; stretch -= kStretchStep)
        if (fits(stretch)) return stretch;
    return kNarrowest;
}

}  // namespace forms
