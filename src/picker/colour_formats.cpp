#include "picker/colour_formats.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::array<ColourFormatEntry, 6> kFormats{{
    {ColourFormat::Hex, "#RRGGBB", ""},
    {ColourFormat::Rgb, "rgb(r, g, b)", "rgb"},
    {ColourFormat::Plain, "r, g, b", "r,g,b"},
    {ColourFormat::Hsl, "hsl(h, s%, l%)", "hsl"},
    {ColourFormat::Hex0x, "0xRRGGBB", "0x"},
    {ColourFormat::BasicLong, "&H00BBGGRR&", "&H"},
}};

// n / d to the nearest whole number, halves up; d > 0, n >= 0.
int Nearest(int n, int d) { return (2 * n + d) / (2 * d); }

// CSS Color 4's conversion, done in whole numbers so that the rounding is exact: with M and
// m the largest and smallest channel, l = (M + m) / 510, s = (M - m) / min(M + m, 510 - M - m),
// and the hue is 60 degrees times a fraction of (M - m).
std::string HslText(int r, int g, int b) {
    const int M = std::max({r, g, b}), m = std::min({r, g, b}), d = M - m;
    const int l = Nearest(100 * (M + m), 510);
    if (d == 0) return "hsl(0, 0%, " + std::to_string(l) + "%)";
    const int s = Nearest(100 * d, std::min(M + m, 510 - M - m));
    int sixths = 0;  // the hue in degrees times d
    if (M == r) sixths = 60 * (g - b) + (g < b ? 360 * d : 0);
    else if (M == g) sixths = 60 * (b - r) + 120 * d;
    else sixths = 60 * (r - g) + 240 * d;
    const int h = Nearest(sixths, d) % 360;
    return "hsl(" + std::to_string(h) + ", " + std::to_string(s) + "%, " + std::to_string(l) + "%)";
}

}  // namespace

std::span<const ColourFormatEntry> ColourFormats() { return kFormats; }

const char* FormatName(ColourFormat format) {
    for (const ColourFormatEntry& e : kFormats)
        if (e.format == format) return e.name;
    return kFormats.front().name;
}

const char* FormatBrief(ColourFormat format) {
    for (const ColourFormatEntry& e : kFormats)
        if (e.format == format) return e.brief;
    return kFormats.front().brief;
}

std::optional<ColourFormat> FormatNamed(std::string_view name) {
    for (const ColourFormatEntry& e : kFormats)
        if (name == e.name) return e.format;
    return std::nullopt;
}

std::string ColourText(forms::Colour c, ColourFormat format) {
    const int r = static_cast<int>(forms::redOf(c)), g = static_cast<int>(forms::greenOf(c)),
              b = static_cast<int>(forms::blueOf(c));
    char text[32];
    switch (format) {
        case ColourFormat::Hex: std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b); break;
        case ColourFormat::Rgb: std::snprintf(text, sizeof text, "rgb(%d, %d, %d)", r, g, b); break;
        case ColourFormat::Plain: std::snprintf(text, sizeof text, "%d, %d, %d", r, g, b); break;
        case ColourFormat::Hsl: return HslText(r, g, b);
        case ColourFormat::Hex0x: std::snprintf(text, sizeof text, "0x%02X%02X%02X", r, g, b); break;
        case ColourFormat::BasicLong: std::snprintf(text, sizeof text, "&H00%02X%02X%02X&", b, g, r); break;
    }
    return text;
}
