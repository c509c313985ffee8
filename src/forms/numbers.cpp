#include "forms/numbers.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace forms {

double roundHalfEven(double v) {
    const double r = std::round(v);
    // std::round takes ties away from zero; step back to the even neighbour.
    if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(r, 2.0) != 0.0) return r - std::copysign(1.0, v);
    return r;
}

std::optional<int16_t> toInteger(double v) {
    const double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

static int32_t saturate32(double r) {
    if (std::isnan(r)) return 0;
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

int32_t nearestInt32(double v) { return saturate32(roundHalfEven(v)); }
int32_t floorInt32(double v) { return saturate32(std::floor(v)); }

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// &H and &O literals: values that fit 16 or 32 bits unsigned are read as the signed
// integers of that width, as the classic runtime does (&HFFFF is -1).
double radixValue(unsigned long long u) {
    if (u <= 0xFFFFull) return u > 0x7FFFull ? static_cast<double>(u) - 65536.0 : static_cast<double>(u);
    if (u <= 0xFFFFFFFFull) return u > 0x7FFFFFFFull ? static_cast<double>(u) - 4294967296.0 : static_cast<double>(u);
    return static_cast<double>(u);
}

// Reads one number from the start of `s` (blanks already removed where the caller wants that).
// Returns the number of characters used, 0 when there is no number.
size_t scanNumber(std::string_view s, double& out) {
    size_t i = 0;
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int radix = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        unsigned long long u = 0;
        i = 2;
        size_t start = i;
        while (i < s.size() && digitValue(s[i]) < radix) {
            if (u < (1ull << 60)) u = u * radix + digitValue(s[i]);
            ++i;
        }
        if (i == start) return 0;
        out = radixValue(u);
        return i;
    }
    std::string compact;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) compact += s[i++];
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) { compact += s[i++]; ++digits; }
    if (i < s.size() && s[i] == '.') {
        compact += s[i++];
        while (i < s.size() && isDigit(s[i])) { compact += s[i++]; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        const size_t expStart = j;
        while (j < s.size() && isDigit(s[j])) exp += s[j++];
        if (j > expStart) { compact += exp; i = j; }
    }
    out = std::strtod(compact.c_str(), nullptr);
    return i;
}

}  // namespace

double lenientNumber(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) compact += c;
    double v = 0;
    return scanNumber(compact, v) ? v : 0.0;
}

std::optional<double> strictNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    const std::string_view core = text.substr(b, e - b);
    double v = 0;
    if (core.empty() || scanNumber(core, v) != core.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int16_t> wholeNumber(std::string_view text) {
    const auto v = strictNumber(text);
    if (!v) return std::nullopt;
    return toInteger(*v);
}

std::optional<float> realNumber(std::string_view text) {
    const auto v = strictNumber(text);
    if (!v || std::fabs(*v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*v);
}

std::string decimalText(int64_t v) { return std::to_string(v); }

std::string singleText(float v) {
    // Not printf: its decimal point follows the C locale, and the reading expects ".".
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 7).ptr;
    std::string out(text, end);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace forms
