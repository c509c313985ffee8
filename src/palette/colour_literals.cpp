#include "palette/colour_literals.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

uint32_t hexValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ? static_cast<uint32_t>(c - '0')
                                                        : static_cast<uint32_t>(std::tolower(c) - 'a' + 10);
}

// The hex colour at `at`, which holds '#', and its length.
std::optional<ColourLiteral> hexColour(std::string_view text, size_t at) {
    if (at > 0 && (isWordCharacter(text[at - 1]) || text[at - 1] == '&')) return std::nullopt;
    size_t digits = 0;
    while (at + 1 + digits < text.size() && isHex(text[at + 1 + digits])) ++digits;
    // Followed by a letter it is a word that starts like a colour: "#bad-idea", "#face_id".
    if (at + 1 + digits < text.size() && isWordCharacter(text[at + 1 + digits])) return std::nullopt;
    const auto digit = [&](size_t i) { return hexValue(text[at + 1 + i]); };
    switch (digits) {
        case 3:
        case 4: return ColourLiteral{forms::rgb(digit(0) * 17, digit(1) * 17, digit(2) * 17), at, digits + 1};
        case 6:
        case 8:
            return ColourLiteral{forms::rgb(digit(0) * 16 + digit(1), digit(2) * 16 + digit(3), digit(4) * 16 + digit(5)),
                                 at, digits + 1};
        default: return std::nullopt;
    }
}

class Cursor {
public:
    Cursor(std::string_view text, size_t at) : text_(text), at_(at) {}
    size_t at() const { return at_; }
    void skipSpaces() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool take(char c) {
        skipSpaces();
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // A channel: a number from 0 to 255 or a percentage, clamped as CSS does, then rounded.
    std::optional<uint32_t> channel() {
        const auto value = number();
        if (!value) return std::nullopt;
        double v = *value;
        if (at_ < text_.size() && text_[at_] == '%') {
            ++at_;
            v = v * 255.0 / 100.0;
        }
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    }
    // An opacity, read only to be passed over.
    bool alpha() {
        if (!number()) return false;
        if (at_ < text_.size() && text_[at_] == '%') ++at_;
        return true;
    }

private:
    std::optional<double> number() {
        skipSpaces();
        if (at_ < text_.size() && text_[at_] == '+') ++at_;
        const char* first = text_.data() + at_;
        const char* last = text_.data() + text_.size();
        // No exponent: "1e5" is no channel a person writes, and from_chars would read it.
        double value = 0;
        const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
        if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
        at_ += static_cast<size_t>(end - first);
        return value;
    }

    std::string_view text_;
    size_t at_;
};

bool functionNameAt(std::string_view text, size_t at, std::string_view name) {
    if (at + name.size() > text.size() || (at > 0 && isWordCharacter(text[at - 1]))) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != name[i]) return false;
    return true;
}

// The rgb() or rgba() colour at `at`, which holds 'r' or 'R'.
std::optional<ColourLiteral> functionColour(std::string_view text, size_t at) {
    size_t open = 0;
    if (functionNameAt(text, at, "rgba(")) open = at + 5;
    else if (functionNameAt(text, at, "rgb(")) open = at + 4;
    else return std::nullopt;
    Cursor in(text, open);
    uint32_t values[3] = {};
    bool commas = false;
    for (int i = 0; i < 3; ++i) {
        if (i == 1) commas = in.take(',');
        else if (i == 2 && commas && !in.take(',')) return std::nullopt;
        const auto value = in.channel();
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    if (commas ? in.take(',') : in.take('/')) {
        if (!in.alpha()) return std::nullopt;
    }
    if (!in.take(')')) return std::nullopt;
    return ColourLiteral{forms::rgb(values[0], values[1], values[2]), at, in.at() - at};
}

}  // namespace

std::vector<ColourLiteral> FindColourLiterals(std::string_view text, size_t limit) {
    std::vector<ColourLiteral> found;
    for (size_t at = 0; at < text.size() && found.size() < limit;) {
        const size_t next = text.find_first_of("#rR", at);
        if (next == std::string_view::npos) break;
        const auto literal = text[next] == '#' ? hexColour(text, next) : functionColour(text, next);
        if (!literal) {
            at = next + 1;
            continue;
        }
        found.push_back(*literal);
        at = literal->start + literal->length;
    }
    return found;
}
