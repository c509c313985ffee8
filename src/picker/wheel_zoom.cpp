/*
 * Changes the zoom by wheel, key or menu and carries it over to the next start. It counts in whole
 * tenths of the zoom factor, so 10 is 100 %, and each change goes through SetZoomTenths, which
 * bounds it and drives the slider. The current step is read back from ZoomFactor, not stored here.
 */
#include "picker/wheel_zoom.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/lentix.h"
#include "forms/mouse.h"
#include "forms/numbers.h"
#include "picker/picker_state.h"

namespace {

// In tenths and ascending, as the binary searches in stopFrom need.
constexpr int32_t kStops[] = {1, 2, 5, 10, 15, 20, 30, 40, 50, 60, 80, 100};

// The percent that the slider turns into zoom step n (1 to 100). The float nearest n / 100
// may lie just below it (0.29 is 0.28999999), which the slider would floor to the step below.
float percentOfStep(int32_t n) {
    float p = static_cast<float>(n / 100.0);
    if (forms::floorInt32(100.0 * p) < n) p = std::nextafter(p, 1.0f);
    return p;
}

// The stop `notches` stops away from `n`; a zoom between two stops is one notch from each.
int32_t stopFrom(int32_t n, int32_t notches) {
    const auto stops = ZoomStops();
    for (; notches > 0; --notches) {
        // From 12, one notch up gives 15 and one down gives 10; past the last stop n stays as it
        // is.
        const auto next = std::upper_bound(stops.begin(), stops.end(), n);
        if (next == stops.end()) break;
        n = *next;
    }
    for (; notches < 0; ++notches) {
        const auto below = std::lower_bound(stops.begin(), stops.end(), n);
        if (below == stops.begin()) break;
        n = *std::prev(below);
    }
    return n;
}

}  // namespace

std::span<const int32_t> ZoomStops() { return kStops; }

int32_t ZoomTenths(const Lentix& app) {
    // Rounding absorbs the float's error, so a factor just under 2.9 still counts as 29.
    return forms::nearestInt32(static_cast<double>(app.defs.ZoomFactor) * 10.0);
}

void SetZoomTenths(Lentix& app, int32_t tenths) {
    const int32_t n = std::clamp(tenths, 1, 100);
    if (n == ZoomTenths(app)) return;
    const float percent = percentOfStep(n);
    SetSlider(app, percent);
    DoSlider(app, percent);
}

void WheelZoom(Lentix& app, int32_t notches, bool fine) {
    const int32_t step = ZoomTenths(app);
    // The bound keeps the sum below from overflowing, and 100 notches already span the whole
    // range.
    const int32_t bounded = std::clamp(notches, -100, 100);
    SetZoomTenths(app, fine ? step + bounded : stopFrom(step, bounded));
}

void ApplyKeptZoom(Lentix& app) {
    if (app.picker->keepZoom && app.picker->keptZoom > 0) SetZoomTenths(app, app.picker->keptZoom);
}

std::string ZoomText(const Lentix& app) { return std::to_string(ZoomTenths(app) * 10); }

int32_t ZoomTenthsFrom(const std::string& text) {
    int32_t percent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    // The whole text must be a number: "250" gives 25, while "250%" and an empty text give 0,
    // which ApplyKeptZoom ignores.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    if (percent < 10 || percent > 1000 || percent % 10 != 0) return 0;
    return percent / 10;
}

void ShowZoomMenu(Lentix& app) {
    PickerState& m = *app.picker;
    const auto stops = ZoomStops();
    // A zoom between two stops leaves them all unchecked. mnuZoomStop needs an item for each stop,
    // as the index is not checked.
    for (size_t i = 0; i < stops.size(); ++i) m.mnuZoomStop[i].setChecked(stops[i] == ZoomTenths(app));
    m.mnuKeepZoom.setChecked(app.picker->keepZoom);
}

void mnuZoomStop_Click(Lentix& app, size_t index) {
    if (index < ZoomStops().size()) SetZoomTenths(app, ZoomStops()[index]);
}

void mnuKeepZoom_Click(Lentix& app) { app.picker->keepZoom = !app.picker->keepZoom; }

void frmMain_MouseWheel(Lentix& app, int32_t Notches, int16_t Shift) {
    WheelZoom(app, Notches, (Shift & forms::vbShiftMask) != 0);
}
