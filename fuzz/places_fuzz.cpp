// The places that come from outside: the window's stored place read at the start, Hyprland's
// answer for the pointer, a portal's streams with their positions, sizes and cursor, and the
// pointer the screen takes from them. No number, however far out, may overflow what is
// computed from it, the window always starts on a monitor, and no place off every monitor is
// taken for the pointer or a stream's.
//
// Input: the stored LastCoordX and LastCoordY texts and Hyprland's answer, one line each,
// then the numbers of the streams, the monitors and the pointers, taken from the remaining
// bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lentix.h"
#include "backends/sim/sim_platform.h"
#include "backends/wayland/frame_crop.h"
#include "backends/wayland/hyprland_pointer.h"
#include "backends/wayland/stream_layout.h"
#include "backends/wayland/wayland_screen.h"
#include "magnifier/modLentix.h"
#include "fuzz_input.h"

using fuzz::check;
using fuzz::takeLine;

namespace {

namespace fs = std::filesystem;

// A program folder with the built-in skin, made once for the whole run.
const fs::path& programFolder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "lentix-places-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        fs::create_directories(fs::path(pattern) / "Skins");
        fs::copy(fs::path(LENTIX_SOURCE_DIR) / "Skins" / "Rdx6g", fs::path(pattern) / "Skins" / "Rdx6g");
        return fs::path(pattern);
    }();
    return folder;
}

forms::Rect rectOf(FuzzedDataProvider& in) {
    const int32_t x = in.ConsumeIntegral<int32_t>(), y = in.ConsumeIntegral<int32_t>();
    return {x, y, in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>()};
}

void storedPlace(std::string_view x, std::string_view y) {
    sim::Platform sim(programFolder().string());
    sim.desktop.addScreen({0, 0, 64, 48});
    const std::string key = platform::kProgramKey;
    sim.settings.set(platform::kCurrentUser, key, "LastCoordX", {platform::kRegSz, std::string(x) + '\0'});
    sim.settings.set(platform::kCurrentUser, key, "LastCoordY", {platform::kRegSz, std::string(y) + '\0'});
    Lentix app(sim.services, sim.files);
    sim.attach(app.frmMain);
    forms::runStartupForm(app.frmMain);
    check(!app.frmMain.pixelBounds().intersected({0, 0, 64, 48}).empty());
}

std::optional<forms::Point> hyprlandAnswer(std::string_view answer) {
    const auto at = wayland::parseCursorPos(std::string(answer));
    if (at) check(forms::withinReach(*at));
    return at;
}

bool isOrigin(forms::Point p, const std::vector<forms::Rect>& monitors) {
    for (const forms::Rect& m : monitors)
        if (m.x == p.x && m.y == p.y) return true;
    return p == forms::Point{};
}

void portalStreams(FuzzedDataProvider& in) {
    std::vector<wayland::ToldStream> streams(in.ConsumeIntegralInRange<size_t>(0, 4));
    for (wayland::ToldStream& s : streams) {
        s.node = in.ConsumeIntegral<uint32_t>();
        const forms::Point at{in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>()};
        if (in.ConsumeBool()) s.position = at;
        s.width = in.ConsumeIntegral<int32_t>();
        s.height = in.ConsumeIntegral<int32_t>();
    }
    std::vector<forms::Rect> monitors(in.ConsumeIntegralInRange<size_t>(0, 4));
    for (forms::Rect& m : monitors) m = rectOf(in);
    const wayland::StreamLayout layout = wayland::layOutStreams(streams, monitors);
    check(layout.places.size() <= streams.size());
    // A stream lies where the portal put it only on a monitor; else on a monitor of its size.
    for (const wayland::StreamPlace& p : layout.places) check(forms::onSomeMonitor(p.position, monitors) || isOrigin(p.position, monitors));

    // Each stream's rectangle met with the others and with the view, and its cursor placed.
    forms::Rect all;
    for (const wayland::StreamPlace& p : layout.places) {
        const forms::Rect area{p.position.x, p.position.y, p.width, p.height};
        all = all.united(area);
        const forms::Rect met = area.intersected(rectOf(in));
        check(met.empty() || (met.x >= area.x && met.right() <= area.right()));
        const forms::Point cursor{in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>()};
        const std::optional<forms::Point> onDesktop =
            wayland::frameToDesktop(cursor, in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>(), area);
        // On the stream's monitor, unless that reaches past the range's end and is held there.
        check(!onDesktop || area.contains(*onDesktop) || area.right() == INT32_MAX || area.bottom() == INT32_MAX);
        static_cast<void>(area.centre());
    }

    // The zoom's source around any pointer, for any view and zoom the program allows.
    const forms::Point pointer{in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>()};
    const int32_t w = in.ConsumeIntegralInRange<int32_t>(0, 1 << 16), h = in.ConsumeIntegralInRange<int32_t>(0, 1 << 16);
    const ZoomRects r = ZoomSource(pointer, w, h, in.ConsumeFloatingPointInRange<float>(0.1f, 10.0f));
    const forms::Rect part = ZoomSourcePart(r, rectOf(in));
    check(part.empty() || (part.x >= 0 && part.right() <= r.srcW));
}

// A capture of no pixels that tells the monitors and the pointer it was given.
class TellingCapture final : public wayland::Capture {
public:
    TellingCapture(std::vector<forms::Rect> monitors, std::optional<forms::Point> pointer)
        : monitors_(std::move(monitors)), pointer_(pointer) {}
    bool copy(const forms::Rect&, forms::Image& into) override {
        into.fill(0);
        return true;
    }
    std::vector<forms::Rect> monitors() override { return monitors_; }
    std::optional<forms::Point> pointer() override { return pointer_; }

private:
    std::vector<forms::Rect> monitors_;
    std::optional<forms::Point> pointer_;
};

struct TellingPointer final : wayland::PointerSource {
    std::optional<forms::Point> at;
    std::optional<forms::Point> pointer() override { return at; }
};

std::optional<forms::Point> maybePoint(FuzzedDataProvider& in) {
    if (!in.ConsumeBool()) return std::nullopt;
    return forms::Point{in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>()};
}

// The pointer the screen takes from the stream's cursor, Hyprland's answer and another source.
void screenPointer(FuzzedDataProvider& in, std::optional<forms::Point> hyprland) {
    std::vector<forms::Rect> monitors(in.ConsumeIntegralInRange<size_t>(0, 4));
    for (forms::Rect& m : monitors) m = rectOf(in);
    const std::optional<forms::Point> streamCursor = maybePoint(in);
    TellingPointer compositor, other;
    compositor.at = hyprland;
    other.at = maybePoint(in);
    wayland::Route route;
    route.start = [&](std::string&, const wayland::Patience&) -> std::unique_ptr<wayland::Capture> {
        return std::make_unique<TellingCapture>(monitors, streamCursor);
    };
    route.pointers = {&compositor, &other};
    sim::Desktop desktop;
    desktop.addScreen({0, 0, 64, 48});
    wayland::WaylandScreen screen(std::move(route), desktop);
    screen.begin();
    const forms::Point p = screen.cursorPos();
    check(p == forms::Point{} || forms::onSomeMonitor(p, screen.monitors()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string_view x = takeLine(in), y = takeLine(in), answer = takeLine(in);
    storedPlace(x, y);
    const std::optional<forms::Point> hyprland = hyprlandAnswer(answer);
    FuzzedDataProvider numbers(reinterpret_cast<const uint8_t*>(in.data()), in.size());
    portalStreams(numbers);
    screenPointer(numbers, hyprland);
    return 0;
}
