#include "forms/rescaled_place.h"

#include <algorithm>

namespace forms {

namespace {

// One axis: the window from `start` of `length` becomes `newLength` long, on the monitor
// from `low` to `high`.
int32_t placed(int32_t start, int32_t length, int32_t newLength, int32_t low, int32_t high) {
    const int64_t gapBefore = int64_t{start} - low;
    const int64_t gapAfter = int64_t{high} - (int64_t{start} + length);
    int64_t at = gapAfter < gapBefore ? int64_t{start} + length - newLength : start;
    at = std::min(at, int64_t{high} - newLength);
    at = std::max(at, int64_t{low});
    return static_cast<int32_t>(at);
}

}  // namespace

Rect rescaledPlace(const Rect& before, int32_t width, int32_t height, const Rect& monitor) {
    return {placed(before.x, before.w, width, monitor.x, monitor.right()),
            placed(before.y, before.h, height, monitor.y, monitor.bottom()), width, height};
}

}  // namespace forms
