#include "palette/colour_literals.h"

#include <cctype>
#include <optional>

#include "colour/colour_reader.h"

namespace {

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

forms::Colour programColour(uint32_t rgb) { return forms::rgb(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The hex colour at `at`, which holds '#', and its length.
std::optional<ColourLiteral> hexColour(std::string_view text, size_t at) {
    if (at > 0 && (isWordCharacter(text[at - 1]) || text[at - 1] == '&')) return std::nullopt;
    size_t digits = 0;
    while (at + 1 + digits < text.size() && isHex(text[at + 1 + digits])) ++digits;
    // Followed by a letter it is a word that starts like a colour: "#bad-idea", "#face_id".
    if (at + 1 + digits < text.size() && isWordCharacter(text[at + 1 + digits])) return std::nullopt;
    const auto read = colour::ReadColour(text.substr(at, digits + 1));
    if (!read.rgb) return std::nullopt;
    return ColourLiteral{programColour(*read.rgb), at, digits + 1};
}

bool functionNameAt(std::string_view text, size_t at, std::string_view name) {
    if (at + name.size() > text.size() || (at > 0 && isWordCharacter(text[at - 1]))) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != name[i]) return false;
    return true;
}

// The rgb() or rgba() colour at `at`, which holds 'r' or 'R', up to the next ')'.
std::optional<ColourLiteral> functionColour(std::string_view text, size_t at) {
    if (!functionNameAt(text, at, "rgba(") && !functionNameAt(text, at, "rgb(")) return std::nullopt;
    // Only as far as a colour's text goes, so that a file of "rgb(" with no end takes no
    // longer than one of words.
    const size_t length = text.substr(at, colour::kLongestColourText).find(')') + 1;
    if (length == 0) return std::nullopt;
    const auto read = colour::ReadColour(text.substr(at, length));
    if (!read.rgb) return std::nullopt;
    return ColourLiteral{programColour(*read.rgb), at, length};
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
