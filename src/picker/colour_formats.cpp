#include "picker/colour_formats.h"

#include <array>

#include "colour/figures.h"

namespace {

constexpr std::array<ColourFormatEntry, 17> kFormats{{
    {ColourFormat::Hex, "#RRGGBB", "", 0},
    {ColourFormat::HexLower, "#rrggbb", "#rgb", 0},
    {ColourFormat::HexBare, "RRGGBB", "RGB", 0},
    {ColourFormat::Hex0x, "0xRRGGBB", "0x", 0},
    {ColourFormat::BasicLong, "&H00BBGGRR&", "&H", 0},
    {ColourFormat::Rgb, "rgb(r, g, b)", "rgb", 1},
    {ColourFormat::Plain, "r, g, b", "r,g,b", 1},
    {ColourFormat::Fractions, "r, g, b (0-1)", "0-1", 1},
    {ColourFormat::Hsl, "hsl(h, s%, l%)", "hsl", 2},
    {ColourFormat::Hsv, "hsv(h, s%, v%)", "hsv", 2},
    {ColourFormat::Cmyk, "cmyk(c%, m%, y%, k%)", "cmyk", 2},
    {ColourFormat::Oklch, "oklch(L% C H)", "oklch", 3},
    {ColourFormat::Oklab, "oklab(L% a b)", "oklab", 3},
    {ColourFormat::Lch, "lch(L C H)", "lch", 3},
    {ColourFormat::Lab, "lab(L a b)", "lab", 3},
    {ColourFormat::Name, "name", "name", 4},
    {ColourFormat::Custom, "Custom...", "custom", 4},
}};

const ColourFormatEntry& EntryOf(ColourFormat format) {
    for (const ColourFormatEntry& e : kFormats)
        if (e.format == format) return e;
    return kFormats.front();
}

// The notations as templates of the same fields the user's own templates name, so that each
// number is written one way everywhere.
const char* NotationOf(ColourFormat format) {
    switch (format) {
        case ColourFormat::Hex: return "#{HEX}";
        case ColourFormat::HexLower: return "#{hex}";
        case ColourFormat::HexBare: return "{HEX}";
        case ColourFormat::Hex0x: return "0x{HEX}";
        case ColourFormat::BasicLong: return nullptr;
        case ColourFormat::Rgb: return "rgb({r}, {g}, {b})";
        case ColourFormat::Plain: return "{r}, {g}, {b}";
        case ColourFormat::Fractions: return "{rf}, {gf}, {bf}";
        case ColourFormat::Hsl: return "hsl({h}, {s}%, {l}%)";
        case ColourFormat::Hsv: return "hsv({h}, {sv}%, {v}%)";
        case ColourFormat::Cmyk: return "cmyk({c}%, {m}%, {y}%, {k}%)";
        case ColourFormat::Oklch: return "oklch({okL}% {okC} {okH})";
        case ColourFormat::Oklab: return "oklab({okL}% {oka} {okb})";
        case ColourFormat::Lch: return "lch({L} {C} {H})";
        case ColourFormat::Lab: return "lab({L} {a} {b*})";
        case ColourFormat::Name: return nullptr;
        case ColourFormat::Custom: return nullptr;
    }
    return nullptr;
}

}  // namespace

std::span<const ColourFormatEntry> ColourFormats() { return kFormats; }

const char* FormatName(ColourFormat format) { return EntryOf(format).name; }

const char* FormatBrief(ColourFormat format) { return EntryOf(format).brief; }

std::optional<ColourFormat> FormatNamed(std::string_view name) {
    for (const ColourFormatEntry& e : kFormats)
        if (name == e.name) return e.format;
    return std::nullopt;
}

std::string ColourText(forms::Colour c, ColourFormat format, const colour::CopyTemplate& custom) {
    const colour::Figures f = colour::FiguresOf(static_cast<int>(forms::redOf(c)), static_cast<int>(forms::greenOf(c)),
                                                static_cast<int>(forms::blueOf(c)));
    switch (format) {
        // The classic long of a BASIC program: blue, green, red.
        case ColourFormat::BasicLong: {
            const auto byte = [](int v) {
                constexpr char kDigits[] = "0123456789ABCDEF";
                return std::string{kDigits[v >> 4], kDigits[v & 15]};
            };
            return "&H00" + byte(f.b) + byte(f.g) + byte(f.r) + "&";
        }
        case ColourFormat::Name: return (f.name.exact ? "" : "\u2248 ") + std::string(f.name.name);
        case ColourFormat::Custom: return colour::FillTemplate(custom, f);
        default: return colour::FillTemplate(*colour::ReadTemplate(NotationOf(format)).read, f);
    }
}
