/*
 * Turns a colour into the text it is copied as, from one table with a row per format. A row with a
 * notation is written by filling that template with the colour's figures; the BASIC long, the name
 * and the custom format have none, and ColourText writes them apart. The order of the rows matters
 * outside too: the first is the fallback, and the menu's items are built and checked by position.
 */
#include "picker/colour_formats.h"

#include <array>
#include <cstdio>


namespace {

// The notations are templates of the fields the user's own templates name, so that each
// number is written one way everywhere; the BASIC long, the name and the custom format are not.
constexpr std::array<ColourFormatEntry, 17> kFormats{{
    {ColourFormat::Hex, "#RRGGBB", "", 0, "#{HEX}"},
    {ColourFormat::HexLower, "#rrggbb", "#rgb", 0, "#{hex}"},
    {ColourFormat::HexBare, "RRGGBB", "RGB", 0, "{HEX}"},
    {ColourFormat::Hex0x, "0xRRGGBB", "0x", 0, "0x{HEX}"},
    {ColourFormat::BasicLong, "&H00BBGGRR&", "&H", 0, nullptr},
    {ColourFormat::Rgb, "rgb(r, g, b)", "rgb", 1, "rgb({r}, {g}, {b})"},
    {ColourFormat::Plain, "r, g, b", "r,g,b", 1, "{r}, {g}, {b}"},
    {ColourFormat::Fractions, "r, g, b (0-1)", "0-1", 1, "{rf}, {gf}, {bf}"},
    {ColourFormat::Hsl, "hsl(h, s%, l%)", "hsl", 2, "hsl({h}, {s}%, {l}%)"},
    {ColourFormat::Hsv, "hsv(h, s%, v%)", "hsv", 2, "hsv({h}, {sv}%, {v}%)"},
    {ColourFormat::Cmyk, "cmyk(c%, m%, y%, k%)", "cmyk", 2, "cmyk({c}%, {m}%, {y}%, {k}%)"},
    {ColourFormat::Oklch, "oklch(L% C H)", "oklch", 3, "oklch({okL}% {okC} {okH})"},
    {ColourFormat::Oklab, "oklab(L% a b)", "oklab", 3, "oklab({okL}% {oka} {okb})"},
    {ColourFormat::Lch, "lch(L C H)", "lch", 3, "lch({L} {C} {H})"},
    {ColourFormat::Lab, "lab(L a b)", "lab", 3, "lab({L} {a} {b*})"},
    {ColourFormat::Name, "name", "name", 4, nullptr},
    {ColourFormat::Custom, "Custom...", "custom", 4, nullptr},
}};

// Rows are found by their format field, not by the enum's value, so the two orders need not agree.
// A format without a row gets the first row, so callers can use the result unchecked.
const ColourFormatEntry& EntryOf(ColourFormat format) {
    for (const ColourFormatEntry& e : kFormats)
        if (e.format == format) return e;
    return kFormats.front();
}

}  // namespace

std::span<const ColourFormatEntry> ColourFormats() { return kFormats; }

const char* FormatName(ColourFormat format) { return EntryOf(format).name; }

const char* FormatBrief(ColourFormat format) { return EntryOf(format).brief; }

// The match is exact and keeps case apart, as it must: "#RRGGBB" and "#rrggbb" are two formats.
std::optional<ColourFormat> FormatNamed(std::string_view name) {
    for (const ColourFormatEntry& e : kFormats)
        if (name == e.name) return e.format;
    return std::nullopt;
}

colour::Figures FiguresOfColour(forms::Colour c) {
    return colour::FiguresOf(static_cast<int>(forms::redOf(c)), static_cast<int>(forms::greenOf(c)), static_cast<int>(forms::blueOf(c)));
}

std::string ColourText(forms::Colour c, ColourFormat format, const colour::CopyTemplate& custom) {
    const colour::Figures f = FiguresOfColour(c);
    // What ReadTemplate gives is used unchecked here, so each notation in the table has to be a
    // template that reads.
    if (const char* notation = EntryOf(format).notation) return colour::FillTemplate(*colour::ReadTemplate(notation).read, f);
    if (format == ColourFormat::Custom) return colour::FillTemplate(custom, f);
    if (format == ColourFormat::Name) return colour::NameSaid(f.name);
    // The classic long of a BASIC program: blue, green, red.
    char text[16];
    // For rgb(26, 43, 60) this gives &H003C2B1A&: eleven characters and the closing zero, within
    // the 16 of the buffer.
    std::snprintf(text, sizeof text, "&H00%02X%02X%02X&", f.b, f.g, f.r);
    return text;
}
