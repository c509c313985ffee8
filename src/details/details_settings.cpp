/*
 * Moves the reference, the sample's side and the window's place between the stored settings and
 * the details state. Loading checks each text and falls back where it does not parse; saving first
 * asks an open window where it stands.
 */
#include "details/details_settings.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/lentix.h"
#include "app/modRegistry.h"
#include "details/details_state.h"
#include "details/details_window.h"
#include "details/reference.h"
#include "details/sample_size.h"

namespace {

// The whole text must be one number that fits: "-1200" is read, while "", "12px" and "99999999999"
// give nothing. Negative values matter, since a monitor can lie left of or above the origin.
std::optional<int32_t> whole(const std::string& text) {
    int32_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// A place kept only while it is on a monitor: one unplugged since leaves it to the desktop.
std::optional<forms::Point> placeOnScreen(Lentix& app, std::optional<int32_t> x, std::optional<int32_t> y) {
    if (!x || !y) return std::nullopt;
    for (const forms::Rect& m : app.sys.screen.monitors())
        if (m.contains({*x, *y})) return forms::Point{*x, *y};
    return std::nullopt;
}

}  // namespace

void LoadDetailsSettings(Lentix& app) {
    DetailsState& d = *app.details;
    const auto read = [&app](const char* name) {
        return RegReadString(app, platform::kCurrentUser, platform::kProgramKey, name).value_or("");
    };
    // What cannot be read leaves the default: white, one pixel, the desktop's place.
    d.reference = ReferenceFrom(read("ReferenceColour")).value_or(forms::rgb(255, 255, 255));
    SetSampleSide(app, SampleSideFrom(read("SampleSize")));
    d.detailsPlace = placeOnScreen(app, whole(read("DetailsLeft")), whole(read("DetailsTop")));
}

void SaveDetailsSettings(Lentix& app) {
    DetailsState& d = *app.details;
    const auto write = [&app](const char* name, const std::string& text) {
        RegWriteString(app, platform::kCurrentUser, platform::kProgramKey, name, text);
    };
    // An open window may have been moved since its place was last noted; for a closed one the
    // place was noted on closing.
    if (DetailsOpen(app)) d.detailsPlace = app.sys.details.place();
    write("ReferenceColour", ReferenceText(d.reference));
    write("SampleSize", std::to_string(d.sampleSide));
    // With no place known, nothing is written, and values stored earlier stay as they are.
    if (d.detailsPlace) {
        write("DetailsLeft", std::to_string(d.detailsPlace->x));
        write("DetailsTop", std::to_string(d.detailsPlace->y));
    }
}
