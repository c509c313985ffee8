// The integer scale of each monitor from the user's own settings: Qt's and GTK's variables,
// then the X resources' Xft.dpi. The program draws its windows N times larger itself, while
// Qt stays in device pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/geometry.h"

namespace desktop {

// The settings as the user gave them, each unset when absent.
struct ScaleSettings {
    std::optional<std::string> screenFactors;  // QT_SCREEN_SCALE_FACTORS
    std::optional<std::string> scaleFactor;    // QT_SCALE_FACTOR
    std::optional<std::string> gdkScale;       // GDK_SCALE
    std::optional<std::string> xftDpi;         // Xft.dpi of the X resources
};

// The three variables as they stand now; main reads them before it unsets Qt's.
ScaleSettings scaleSettingsFromEnvironment();

// Xft.dpi's value in an X resource database (the root window's RESOURCE_MANAGER).
std::optional<std::string> xftDpiOf(std::string_view resources);

// The scale of the monitor at `index` in screen order, named `name`: the first setting that
// gives it a usable factor, rounded to a whole number of at least 1; 1 when none does.
int32_t scaleOf(const ScaleSettings& settings, size_t index, std::string_view name);

// The monitor that holds the centre of `window`, else the one nearest to it; none when there
// is no monitor.
std::optional<size_t> monitorOf(std::span<const forms::Rect> monitors, const forms::Rect& window);

}  // namespace desktop
