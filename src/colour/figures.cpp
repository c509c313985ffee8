/*
 * Works out a colour's figures in each notation from its three bytes, and gives them as text by
 * field name. FiguresOf does the sums once; kFields then ties each name to the function that
 * formats its figure. FieldNames, IsField and FieldText all go by that one table, so a new row is
 * enough for a field to be listed, accepted and filled in.
 */
#include "colour/figures.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "colour/cielab.h"
#include "colour/oklab.h"

namespace colour {

namespace {

// The value to `places` decimals, with a point whatever the C locale says (the desktop's,
// which Qt sets, may want a comma): "0.258".
std::string Fixed(double v, int places) {
    char text[48];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, places).ptr;
    return std::string(text, end);
}

// The same without the zeros at the end, nor a minus before a zero: 62.8, 0.258, 100, 0.
std::string Decimal(double v, int places) {
    std::string s = Fixed(v, places);
    // Only zeros after a point may go: without this test "100" would shrink to "1".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // -0.001 to two places is "-0.00", which the steps above leave as "-0".
    if (s == "-0") s = "0";
    return s;
}

// A hue that rounds to 360 is 0; a grey has none, as CSS writes it.
std::string Hue(double h, bool grey) {
    if (grey) return "none";
    // Rounded before the comparison, because 359.996 is below 360 but would be written as 360;
    // here it becomes 0.
    double rounded = std::round(h * 100) / 100;
    if (rounded >= 360) rounded -= 360;
    return Decimal(rounded, 2);
}

// Three places are enough to get the byte back, as neighbouring bytes lie about 0.0039 apart: 26
// gives "0.102", and 0.102 * 255 rounds to 26.
std::string Fraction(int byte) { return Fixed(byte / 255.0, 3); }

std::string Hex(const Figures& f, const char* pattern) {
    // Room for six digits and the ending null, which holds while each channel is from 0 to 255.
    char text[8];
    std::snprintf(text, sizeof text, pattern, f.r, f.g, f.b);
    return text;
}

// Each field with its text, in the order of the help.
struct FieldEntry {
    std::string_view name;
    std::string (*text)(const Figures&);
};

// Names differ by case alone, such as "l" and "L" or "hex" and "HEX", so the searches below
// compare them exactly.
const FieldEntry kFields[] = {
    {"r", [](const Figures& f) { return std::to_string(f.r); }},
    {"g", [](const Figures& f) { return std::to_string(f.g); }},
    {"b", [](const Figures& f) { return std::to_string(f.b); }},
    {"rf", [](const Figures& f) { return Fraction(f.r); }},
    {"gf", [](const Figures& f) { return Fraction(f.g); }},
    {"bf", [](const Figures& f) { return Fraction(f.b); }},
    {"hex", [](const Figures& f) { return Hex(f, "%02x%02x%02x"); }},
    {"HEX", [](const Figures& f) { return Hex(f, "%02X%02X%02X"); }},
    {"h", [](const Figures& f) { return std::to_string(f.hsl.h); }},
    {"s", [](const Figures& f) { return std::to_string(f.hsl.s); }},
    {"l", [](const Figures& f) { return std::to_string(f.hsl.l); }},
    {"sv", [](const Figures& f) { return std::to_string(f.hsv.s); }},
    {"v", [](const Figures& f) { return std::to_string(f.hsv.v); }},
    {"c", [](const Figures& f) { return std::to_string(f.cmyk.c); }},
    {"m", [](const Figures& f) { return std::to_string(f.cmyk.m); }},
    {"y", [](const Figures& f) { return std::to_string(f.cmyk.y); }},
    {"k", [](const Figures& f) { return std::to_string(f.cmyk.k); }},
    {"L", [](const Figures& f) { return Decimal(f.lab.L, 2); }},
    {"a", [](const Figures& f) { return Decimal(f.lab.a, 2); }},
    {"b*", [](const Figures& f) { return Decimal(f.lab.b, 2); }},
    {"C", [](const Figures& f) { return Decimal(f.lch.C, 2); }},
    {"H", [](const Figures& f) { return Hue(f.lch.H, f.grey); }},
    {"okL", [](const Figures& f) { return Decimal(100 * f.oklab.L, 1); }},
    {"oka", [](const Figures& f) { return Decimal(f.oklab.a, 3); }},
    {"okb", [](const Figures& f) { return Decimal(f.oklab.b, 3); }},
    {"okC", [](const Figures& f) { return Decimal(f.oklch.C, 3); }},
    {"okH", [](const Figures& f) { return Hue(f.oklch.H, f.grey); }},
    {"name", [](const Figures& f) { return std::string(f.name.name); }},
};

}  // namespace

Figures FiguresOf(int r, int g, int b) {
    // The values follow the order of the members in Figures. The four empty ones are the Lab and
    // polar figures, set below.
    Figures f{r, g, b, HslOfBytes(r, g, b), HsvOfBytes(r, g, b), CmykOfBytes(r, g, b), {}, {}, {}, {}, r == g && g == b,
              NearestCssName(r, g, b)};
    const Rgb c = RgbOfBytes(r, g, b);
    f.oklab = OklabOf(c);
    f.lab = CieLabOf(c);
    // The matrices leave tiny remainders in a and b for a grey. They are cleared before PolarOf
    // runs, so that the chroma is taken from zeros and not from rounding noise.
    if (f.grey) f.oklab.a = f.oklab.b = f.lab.a = f.lab.b = 0;
    f.oklch = PolarOf(f.oklab);
    f.lch = PolarOf(f.lab);
    return f;
}

std::span<const std::string_view> FieldNames() {
    // Built at the first call and kept, so the span returned stays valid for as long as the
    // program runs.
    static const auto names = [] {
        std::array<std::string_view, std::size(kFields)> all{};
        for (size_t i = 0; i < all.size(); ++i) all[i] = kFields[i].name;
        return all;
    }();
    return names;
}

bool IsField(std::string_view name) {
    for (const FieldEntry& e : kFields)
        if (e.name == name) return true;
    return false;
}

// Gives nothing for an unknown name, which differs from a field whose text is empty.
std::optional<std::string> FieldText(const Figures& f, std::string_view name) {
    for (const FieldEntry& e : kFields)
        if (e.name == name) return e.text(f);
    return std::nullopt;
}

}  // namespace colour
