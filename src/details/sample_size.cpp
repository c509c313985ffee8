/*
 * Chooses the side of the sample square and replaces a read pixel's colour with the mean over that
 * square. The side lives in the details state, where SetSampleSide stores it and both
 * AverageSample and SampleAreaAt read it. Those two build the square and test the monitors alike,
 * so the pixel count reported agrees with the pixels averaged.
 */
#include "details/sample_size.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "app/lentix.h"
#include "details/details_state.h"
#include "details/linear_light.h"
#include "magnifier/sample.h"

namespace {

// Ascending, as StepSampleSide moves by index, and odd, so that each square has a centre pixel.
constexpr std::array<int32_t, 7> kSides{1, 3, 5, 7, 9, 15, 31};

// Side 9 at x = 100 has half 4 and covers 96 to 104.
forms::Rect squareAround(const forms::Point& at, int32_t side) {
    const int32_t half = side / 2;
    return {at.x - half, at.y - half, side, side};
}

// Whether the pixel lies on a monitor; monitors may overlap, as a mirrored one does.
bool onAMonitor(const std::vector<forms::Rect>& monitors, forms::Point p) {
    for (const forms::Rect& m : monitors)
        if (m.contains(p)) return true;
    return false;
}

}  // namespace

std::span<const int32_t> SampleSides() { return kSides; }

int32_t SampleSideFrom(std::string_view text) {
    int32_t side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // from_chars stops at the first character it can't use, so the end is compared too: "9px"
    // gives 1, as does "4", which is a number but not in the list.
    if (error != std::errc{} || end != text.data() + text.size()) return 1;
    return std::find(kSides.begin(), kSides.end(), side) != kSides.end() ? side : 1;
}

SampleArea SampleAreaAt(Lentix& app, const forms::Point& at) {
    const SampleArea area{squareAround(at, app.details->sampleSide), 0};
    const std::vector<forms::Rect> monitors = app.sys.screen.monitors();
    int32_t pixels = 0;
    // Each test adds 0 or 1. With side 9 centred on the top-left pixel of a sole monitor, 5
    // columns and 5 rows remain, so 25 is counted.
    for (int32_t y = area.square.y; y < area.square.bottom(); ++y)
        for (int32_t x = area.square.x; x < area.square.right(); ++x) pixels += onAMonitor(monitors, {x, y});
    return {area.square, pixels};
}

std::string SampleAreaText(const SampleArea& area, int32_t side) {
    if (side == 1) return "1 pixel";
    const std::string s = std::to_string(side);
    return s + " x " + s + ", " + std::to_string(area.pixels) + (area.pixels == 1 ? " pixel" : " pixels");
}

void AverageSample(Lentix& app, Sample& sample) {
    DetailsState& d = *app.details;
    if (d.sampleSide == 1 || !sample.colour) return;
    const forms::Rect square = squareAround(sample.at, d.sampleSide);
    app.sys.screen.copy(square, d.square);
    const std::vector<forms::Rect> monitors = app.sys.screen.monitors();
    // Most squares lie on one monitor, and need no look at each pixel's.
    const bool onOne = std::any_of(monitors.begin(), monitors.end(),
                                   [&](const forms::Rect& m) { return m.intersected(square) == square; });
    // Sums are of light, not of channel values: a mean light of 0.5 encodes as 188, where the
    // plain mean of 0 and 255 would be about 128.
    double red = 0, green = 0, blue = 0;
    int32_t pixels = 0;
    for (int32_t y = 0; y < square.h; ++y) {
        const uint32_t* row = d.square.row(y);
        for (int32_t x = 0; x < square.w; ++x) {
            // What lies off every monitor reads black, and is no part of the sample.
            if (!onOne && !onAMonitor(monitors, {square.x + x, square.y + y})) continue;
            const forms::Colour c = forms::fromPixel(row[x]);
            red += LinearOf(forms::redOf(c));
            green += LinearOf(forms::greenOf(c));
            blue += LinearOf(forms::blueOf(c));
            ++pixels;
        }
    }
    // The centre was read, so it lies on a monitor and the count is never naught.
    if (pixels == 0) return;
    sample.colour = forms::rgb(EncodedOf(red / pixels), EncodedOf(green / pixels), EncodedOf(blue / pixels));
}

void SetSampleSide(Lentix& app, int32_t side) {
    app.details->sampleSide = side;
    app.sys.screen.sampleSquare(side);
    AskRedraw(app);
}

// Steps past either end stay there: from 9, at index 4, one step up gives 15, while 31 stays 31.
// The current side should be in the list, since one that isn't counts as index 7 and a single step
// either way leads to 31.
void StepSampleSide(Lentix& app, int32_t steps) {
    const auto at = std::find(kSides.begin(), kSides.end(), app.details->sampleSide) - kSides.begin();
    const auto to = std::clamp<std::ptrdiff_t>(at + steps, 0, static_cast<std::ptrdiff_t>(kSides.size()) - 1);
    SetSampleSide(app, kSides[static_cast<size_t>(to)]);
}
