#include "picker/wheel_zoom.h"

#include <algorithm>
#include <cmath>

#include "app/lentix.h"
#include "forms/numbers.h"

namespace {

// The percent that the slider turns into zoom step n (1 to 100). The float nearest n / 100
// may lie just below it (0.29 is 0.28999999), which the slider would floor to the step below.
float percentOfStep(int32_t n) {
    float p = static_cast<float>(n / 100.0);
    if (forms::floorInt32(100.0 * p) < n) p = std::nextafter(p, 1.0f);
    return p;
}

}  // namespace

void WheelZoom(Lentix& app, int32_t notches) {
    const int32_t step = forms::nearestInt32(static_cast<double>(app.defs.ZoomFactor) * 10.0);
    const int32_t n = std::clamp(step + std::clamp(notches, -100, 100), 1, 100);
    if (n == step) return;
    const float percent = percentOfStep(n);
    SetSlider(app, percent);
    DoSlider(app, percent);
}

void frmMain_MouseWheel(Lentix& app, int32_t Notches, int16_t) { WheelZoom(app, Notches); }
