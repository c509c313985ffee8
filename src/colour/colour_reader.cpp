/*
 * Turns typed or pasted text into one 0xRRGGBB number, or into the reason why it is no colour.
 * ReadColour tells the notations apart by their first characters or a bracket, then tries names,
 * bare hex digits and lists, in that order. Functions and lists share readValues, which splits the
 * text into numbers with their units; kFunctions says how many values a function takes, what 100%
 * means in each place and how the numbers become an Rgb. Channels worked out as fractions are
 * clipped and rounded in byteOf.
 */
#include "colour/colour_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "colour/cielab.h"
#include "colour/css_names.h"
#include "colour/oklab.h"
#include "colour/srgb.h"

namespace colour {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Only A to Z change, whatever the locale, and bytes of UTF-8 sequences stay as they are.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

ColourRead colourOf(uint32_t rgb) { return {rgb, {}}; }
ColourRead noColour(std::string reason) { return {std::nullopt, std::move(reason)}; }

uint32_t byteOf(double fraction) {
    // std::clamp lets NaN through and std::lround has no defined result for it, so NaN becomes 0
    // first. 0.102 gives 26.01 and so 26.
    return static_cast<uint32_t>(std::lround(std::clamp(std::isnan(fraction) ? 0.0 : fraction, 0.0, 1.0) * 255));
}
ColourRead colourOf(const Rgb& c) { return colourOf(byteOf(c.r) << 16 | byteOf(c.g) << 8 | byteOf(c.b)); }

// The digits must have passed allHex: anything up to '9' is taken as a decimal digit. Callers pass
// six at most, which fit easily in 32 bits.
uint32_t hexValue(std::string_view digits) {
    uint32_t v = 0;
    for (const char c : digits) v = v * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : lower(c) - 'a' + 10);
    return v;
}

bool allHex(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), isHex); }

// Hex digits after '#' or alone: 3 or 4 are doubled, 6 or 8; the opacity is dropped.
ColourRead hexColour(std::string_view digits) {
    if (!allHex(digits)) return noColour("A hex colour holds only the digits 0-9 and A-F.");
    switch (digits.size()) {
        case 3:
        case 4: {
            // Times 17 doubles a hex digit: A is 10, and 170 is AA. A fourth digit, the opacity,
            // is never looked at.
            const uint32_t r = hexValue(digits.substr(0, 1)), g = hexValue(digits.substr(1, 1)), b = hexValue(digits.substr(2, 1));
            return colourOf((r * 17) << 16 | (g * 17) << 8 | b * 17);
        }
        case 6:
        case 8: return colourOf(hexValue(digits.substr(0, 6)));
        default: return noColour("A hex colour has 3, 4, 6 or 8 digits.");
    }
}

// The long a BASIC program writes, "&H00BBGGRR&": blue, green, red.
ColourRead basicLong(std::string_view s) {
    if (!s.empty() && s.back() == '&') s.remove_suffix(1);
    // The sizes are tested first, so that size() - 6 cannot wrap below zero. Digits above the last
    // six must be zeros: "003C2B1A" passes, "013C2B1A" does not.
    if (!allHex(s) || s.size() > 8 || s.size() < 6 || (s.size() > 6 && hexValue(s.substr(0, s.size() - 6)) != 0))
        return noColour("A colour as &H00BBGGRR& has 6 hex digits after &H00.");
    const uint32_t bgr = hexValue(s.substr(s.size() - 6));
    // Red and blue change places round green: 0x3C2B1A becomes 0x1A2B3C.
    return colourOf((bgr & 0xFF) << 16 | (bgr & 0xFF00) | bgr >> 16);
}

// A value inside a function or a list: a number, a percentage, an angle or "none".
struct Value {
    double number = 0;
    // What follows the number, such as "%" or "deg"; a view into the text being read, which must
    // outlive it.
    std::string_view unit;
    bool none = false;
    // The number was written with a '.', by which listColour knows fractions from bytes.
    bool point = false;
};

// The values of "1, 2, 3", "1 2 3 / 0.5" or "1, 2, 3, 0.5"; the opacity, if any, is not kept.
struct Values {
    std::vector<Value> values;
    // A value stood after a slash. A fourth value after a comma is not marked here but stays in
    // the list, since cmyk() needs it.
    bool alpha = false;
};

// Takes the next word off the front of s, up to a space, comma or slash, and leaves the separator
// for readValues. An empty word, as between two commas, is no value.
std::optional<Value> readValue(std::string_view& s) {
    Value v;
    size_t end = 0;
    while (end < s.size() && !isSpace(s[end]) && s[end] != ',' && s[end] != '/') ++end;
    std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    if (sameWord(word, "none")) {
        v.none = true;
        return v;
    }
    // std::from_chars takes a minus but no plus, so one plus is removed here.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty() || word.front() == '+') return std::nullopt;
    const char* last = word.data() + word.size();
    // No exponent: "1e2" is no value a person writes in a colour, nor "inf".
    const auto [stop, error] = std::from_chars(word.data(), last, v.number, std::chars_format::fixed);
    // std::from_chars does read "inf" and "nan", which the finite test turns away. "1e2" stops
    // after the 1 and leaves "e2" as a unit, which amount and hue refuse.
    if (error != std::errc() || !std::isfinite(v.number)) return std::nullopt;
    v.point = std::string_view(word.data(), static_cast<size_t>(stop - word.data())).find('.') != std::string_view::npos;
    v.unit = std::string_view(stop, static_cast<size_t>(last - stop));
    return v;
}

// Either commas or spaces part the values, never a mix, and a slash goes only with spaces. Empty
// text gives an empty list, not a failure; the callers find the count wrong.
std::optional<Values> readValues(std::string_view s) {
    Values out;
    bool commas = false, slash = false;
    s = trimmed(s);
    while (!s.empty()) {
        const auto v = readValue(s);
        if (!v) return std::nullopt;
        if (slash) {
            // Only one value may follow the slash.
            if (out.alpha) return std::nullopt;
            out.alpha = true;
        } else out.values.push_back(*v);
        s = trimmed(s);
        if (s.empty()) break;
        if (s.front() == ',') {
            // The first comma must come right after the first value: "1 2, 3" is refused because
            // two values were already parted by a space.
            if (slash || (!commas && out.values.size() > 1)) return std::nullopt;
            commas = true;
        } else if (s.front() == '/') {
            if (slash || commas) return std::nullopt;
            slash = true;
        } else if (commas) return std::nullopt;
        if (s.front() == ',' || s.front() == '/') {
            s = trimmed(s.substr(1));
            // A separator with nothing after it, as in "1, 2,", is refused; the loop would
            // otherwise end as if the text were complete.
            if (s.empty()) return std::nullopt;
        }
    }
    return out;
}

// The value as a plain number, `percent` standing for 100%.
std::optional<double> amount(const Value& v, double percent) {
    if (v.none) return 0.0;
    if (v.unit.empty()) return v.number;
    // For rgb(), where `percent` is 255, 50% gives 127.5.
    if (v.unit == "%") return v.number * percent / 100;
    return std::nullopt;
}

// A hue in degrees, or in the other units of CSS.
std::optional<double> hue(const Value& v) {
    if (v.none) return 0.0;
    constexpr std::array<std::pair<std::string_view, double>, 5> kUnits{
        {{"", 1}, {"deg", 1}, {"rad", 180 / std::numbers::pi}, {"grad", 0.9}, {"turn", 360}}};
    for (const auto& [unit, degrees] : kUnits)
        if (sameWord(v.unit, unit)) {
            const double h = std::fmod(v.number * degrees, 360);
            // std::fmod keeps the sign, so -30 stays -30 and becomes 330 here.
            return h < 0 ? h + 360 : h;
        }
    return std::nullopt;
}

// Shares out chroma, x and 0 among the channels by the 60 degree sector, then lifts all three by
// m. For hsl(210, 40%, 17%) chroma is 0.136 and m 0.102; sector 3 gives red 0, green half the
// chroma and blue all of it, so the bytes are 26, 43, 61.
Rgb ofHue(double h, double chroma, double m) {
    const double x = chroma * (1 - std::abs(std::fmod(h / 60, 2) - 1));
    // Adding 360 to a tiny negative hue can round to 360 itself, whose sector 6 would lie past the
    // end of kOrder.
    const int sextant = std::min(static_cast<int>(h / 60), 5);
    constexpr std::array<std::array<int, 3>, 6> kOrder{{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}}};
    const double parts[3] = {chroma, x, 0};
    const auto& o = kOrder[static_cast<size_t>(sextant)];
    return {parts[o[0]] + m, parts[o[1]] + m, parts[o[2]] + m};
}

Lab ofPolar(double L, double C, double H) {
    const double radians = H * std::numbers::pi / 180;
    // A negative chroma counts as 0; it would otherwise turn the hue half way round.
    return {L, std::max(C, 0.0) * std::cos(radians), std::max(C, 0.0) * std::sin(radians)};
}

// What a function makes of its values, all of them read as plain numbers already.
struct Function {
    std::string_view name;
    size_t count;
    // What 100% stands for in each place; 0 where a hue stands.
    std::array<double, 4> percent;
    // Gets the values in the order written, with unused places 0, and may return channels outside
    // 0 to 1.
    Rgb (*colour)(const std::array<double, 4>& v);
};

double unit(double v) { return std::clamp(v, 0.0, 1.0); }

Rgb rgbColour(const std::array<double, 4>& v) { return {v[0] / 255, v[1] / 255, v[2] / 255}; }

Rgb hslColour(const std::array<double, 4>& v) {
    const double s = unit(v[1] / 100), l = unit(v[2] / 100), c = (1 - std::abs(2 * l - 1)) * s;
    return ofHue(v[0], c, l - c / 2);
}

// Where 100% stands for 100, a bare number and a percentage mean the same: hsl(210, 40, 17) is
// hsl(210, 40%, 17%). A percent of 0 sends that place to hue(), so no other kind of value may have
// it.
const Function kFunctions[] = {
    {"rgb", 3, {255, 255, 255}, rgbColour},
    {"rgba", 3, {255, 255, 255}, rgbColour},
    {"hsl", 3, {0, 100, 100}, hslColour},
    {"hsla", 3, {0, 100, 100}, hslColour},
    {"hsv", 3, {0, 100, 100}, [](const auto& v) {
         const double s = unit(v[1] / 100), b = unit(v[2] / 100);
         return ofHue(v[0], b * s, b - b * s);
     }},
    {"cmyk", 4, {100, 100, 100, 100}, [](const auto& v) {
         // Black scales what the other inks leave: cmyk(0, 50, 100, 20) has k = 0.8 and gives 0.8,
         // 0.4 and 0.
         const double k = 1 - unit(v[3] / 100);
         return Rgb{(1 - unit(v[0] / 100)) * k, (1 - unit(v[1] / 100)) * k, (1 - unit(v[2] / 100)) * k};
     }},
    {"lab", 3, {100, 125, 125}, [](const auto& v) { return SrgbOfCieLab({std::clamp(v[0], 0.0, 100.0), v[1], v[2]}); }},
    {"lch", 3, {100, 150, 0}, [](const auto& v) { return SrgbOfCieLab(ofPolar(std::clamp(v[0], 0.0, 100.0), v[1], v[2])); }},
    {"oklab", 3, {1, 0.4, 0.4}, [](const auto& v) { return SrgbOfOklab({unit(v[0]), v[1], v[2]}); }},
    {"oklch", 3, {1, 0.4, 0}, [](const auto& v) { return SrgbOfOklab(ofPolar(unit(v[0]), v[1], v[2])); }},
};

ColourRead functionColour(const Function& f, std::string_view inside) {
    const std::string name(f.name);
    const auto values = readValues(inside);
    if (!values) return noColour("The values of " + name + "() are numbers apart by commas or spaces.");
    std::vector<Value> v = values->values;
    // The opacity of the old comma syntax is one value more.
    if (!values->alpha && f.count == 3 && v.size() == 4) v.pop_back();
    // cmyk() keeps its fourth value above because its count is 4; there it is black, not an
    // opacity.
    if (v.size() != f.count) return noColour(name + "() takes " + std::to_string(f.count) + " values.");
    std::array<double, 4> numbers{};
    for (size_t i = 0; i < f.count; ++i) {
        const auto n = f.percent[i] == 0 ? hue(v[i]) : amount(v[i], f.percent[i]);
        if (!n) return noColour("The value " + std::to_string(i + 1) + " of " + name + "() has a unit it cannot take.");
        numbers[i] = *n;
    }
    return colourOf(f.colour(numbers));
}

// "26, 43, 60" in bytes, or "0.102, 0.169, 0.235" in fractions once any has a point.
ColourRead listColour(std::string_view text) {
    const auto values = readValues(text);
    // The reasons here are empty because ReadColour drops a failed list and gives its own.
    if (!values || values->alpha || values->values.size() != 3) return noColour("");
    const auto& v = values->values;
    // One point decides for all three: "1, 0.5, 0" is fractions, while "1, 1, 1" is bytes and
    // nearly black.
    const bool fractions = std::any_of(v.begin(), v.end(), [](const Value& x) { return x.point; });
    std::array<double, 3> c{};
    for (size_t i = 0; i < 3; ++i) {
        if (v[i].none || !v[i].unit.empty()) return noColour("");
        c[i] = fractions ? v[i].number : v[i].number / 255;
    }
    return colourOf(Rgb{c[0], c[1], c[2]});
}

std::optional<uint32_t> namedColour(std::string_view name) {
    for (const NamedColour& n : CssNamedColours())
        if (sameWord(n.name, name)) return n.rgb;
    return std::nullopt;
}

}  // namespace

ColourRead ReadColour(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return noColour("Type or paste a colour.");
    if (text.size() > kLongestColourText) return noColour("The text is too long for a colour.");
    if (text.front() == '#') return hexColour(text.substr(1));
    if (text.size() > 2 && text[0] == '0' && lower(text[1]) == 'x') {
        if (!allHex(text.substr(2)) || text.size() != 8) return noColour("A colour as 0xRRGGBB has 6 hex digits after 0x.");
        return colourOf(hexValue(text.substr(2)));
    }
    if (text.size() > 2 && text[0] == '&' && lower(text[1]) == 'h') return basicLong(text.substr(2));
    // What the name format writes of a colour near a name.
    constexpr std::string_view kNear = "\u2248";
    if (text.starts_with(kNear)) {
        // The text gives back the named colour itself, not the one near it that the text was
        // written for.
        const auto rgb = namedColour(trimmed(text.substr(kNear.size())));
        return rgb ? colourOf(*rgb) : noColour("No colour has that name.");
    }
    if (const size_t open = text.find('('); open != std::string_view::npos) {
        const std::string_view name = trimmed(text.substr(0, open));
        if (text.back() != ')') return noColour("A colour function ends with ')'.");
        // The text ends in ')' and has '(' at `open`, so it is at least open + 2 long and the
        // length below cannot wrap; "rgb()" gives an empty inside.
        for (const Function& f : kFunctions)
            if (sameWord(name, f.name)) return functionColour(f, text.substr(open + 1, text.size() - open - 2));
        return noColour("No colour is written with that function.");
    }
    if (const auto rgb = namedColour(text)) return colourOf(*rgb);
    // Digits alone are hex, never decimal: "123" is 0x112233. A list has separators, so it is not
    // caught here, but "12" gets the reason about the number of digits.
    if (allHex(text)) return hexColour(text);
    if (const ColourRead list = listColour(text); list.rgb) return list;
    return noColour("This is no colour Lentix reads.");
}

}  // namespace colour
