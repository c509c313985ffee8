#include "backends/qt/screen_scales.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace desktop {

namespace {

// Beyond this a factor is taken for a typing slip, not a wish: no panel is that dense.
constexpr double kLargestFactor = 8.0;
constexpr double kBaseDpi = 96.0;

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A number above 0, or none for a text that is not wholly a finite number.
std::optional<double> numberOf(std::string_view text) {
    text = trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

// A factor too large is taken for a slip, not a wish, and counts as unset like a text that
// is no number, so that the next setting is asked.
std::optional<double> usable(std::optional<double> factor) {
    if (!factor || *factor > kLargestFactor) return std::nullopt;
    return factor;
}

std::optional<double> factorOf(std::string_view text) { return usable(numberOf(text)); }

std::optional<double> factorOf(const std::optional<std::string>& text) {
    return text ? factorOf(std::string_view(*text)) : std::nullopt;
}

// QT_SCREEN_SCALE_FACTORS, as Qt reads it: ";"-separated entries, each "name=factor" for the
// screen of that name or a bare factor for the screen at the entry's position.
std::optional<double> screenFactorOf(std::string_view list, size_t index, std::string_view name) {
    size_t position = 0;
    while (true) {
        const size_t end = list.find(';');
        const std::string_view entry = list.substr(0, end);
        const size_t equals = entry.rfind('=');
        if (equals != std::string_view::npos && equals > 0) {
            if (trimmed(entry.substr(0, equals)) == name) return factorOf(entry.substr(equals + 1));
        } else if (position == index) {
            return factorOf(entry);
        }
        if (end == std::string_view::npos) return std::nullopt;
        list.remove_prefix(end + 1);
        ++position;
    }
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

// In doubles: gaps across the whole 32-bit range square past what 64 bits hold.
double squaredDistance(const forms::Rect& r, forms::Point p) {
    const auto gap = [](int64_t v, int64_t low, int64_t high) { return v < low ? low - v : v >= high ? v - high + 1 : 0; };
    const double dx = static_cast<double>(gap(p.x, r.x, r.right())), dy = static_cast<double>(gap(p.y, r.y, r.bottom()));
    return dx * dx + dy * dy;
}

}  // namespace

ScaleSettings scaleSettingsFromEnvironment() {
    return {variable("QT_SCREEN_SCALE_FACTORS"), variable("QT_SCALE_FACTOR"), variable("GDK_SCALE"), std::nullopt};
}

std::optional<std::string> xftDpiOf(std::string_view resources) {
    // One resource a line, "name:\tvalue"; a later line wins, as in the X resource manager.
    std::optional<std::string> found;
    while (!resources.empty()) {
        const size_t end = resources.find('\n');
        const std::string_view line = resources.substr(0, end);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && trimmed(line.substr(0, colon)) == "Xft.dpi")
            found = std::string(trimmed(line.substr(colon + 1)));
        if (end == std::string_view::npos) break;
        resources.remove_prefix(end + 1);
    }
    return found;
}

int32_t scaleOf(const ScaleSettings& settings, size_t index, std::string_view name) {
    std::optional<double> factor;
    if (settings.screenFactors) factor = screenFactorOf(*settings.screenFactors, index, name);
    if (!factor) factor = factorOf(settings.scaleFactor);
    if (!factor) factor = factorOf(settings.gdkScale);
    if (!factor && settings.xftDpi)
        if (const auto dpi = numberOf(*settings.xftDpi)) factor = usable(*dpi / kBaseDpi);
    if (!factor) return 1;
    return std::max<int32_t>(1, static_cast<int32_t>(std::lround(*factor)));
}

std::optional<size_t> monitorOf(std::span<const forms::Rect> monitors, const forms::Rect& window) {
    const forms::Point centre = window.centre();
    std::optional<size_t> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < monitors.size(); ++i) {
        const double d = squaredDistance(monitors[i], centre);
        if (d < best) best = d, nearest = i;
    }
    return nearest;
}

}  // namespace desktop
