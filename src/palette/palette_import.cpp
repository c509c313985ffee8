#include "palette/palette_import.h"

#include <cctype>

#include "palette/colour_literals.h"
#include "palette/gpl.h"
#include "palette/palette_names.h"

namespace {

// The custom property whose value starts at `at`, without its "--": "brand-red" of
// "  --brand-red: #c00;"; empty when the literal is no such value.
std::string_view propertyBefore(std::string_view text, size_t at) {
    const size_t lineStart = text.find_last_of("\r\n", at == 0 ? 0 : at - 1);
    std::string_view before = text.substr(lineStart == std::string_view::npos ? 0 : lineStart + 1);
    before = before.substr(0, at - static_cast<size_t>(before.data() - text.data()));
    while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
    if (before.empty() || before.back() != ':') return {};
    before.remove_suffix(1);
    while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
    size_t start = before.size();
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(before[start - 1])) || before[start - 1] == '-' ||
                         before[start - 1] == '_' || static_cast<unsigned char>(before[start - 1]) >= 0x80))
        --start;
    const std::string_view property = before.substr(start);
    if (property.size() < 3 || property.substr(0, 2) != "--") return {};
    return property.substr(2);
}

}  // namespace

PaletteRead ImportPalette(std::string_view text, std::string_view name) {
    PaletteRead read;
    if (LooksLikeGpl(text)) {
        read = ReadGpl(text);
    } else {
        // One more than the palette keeps, to tell a text that holds too many.
        const auto literals = FindColourLiterals(text, kMaxPaletteColours + 1);
        if (literals.empty()) {
            read.addBad(1, "it holds no colour such as #1A2B3C or rgb(26, 43, 60)");
            return read;
        }
        Palette palette;
        for (const ColourLiteral& l : literals) {
            if (palette.colours.size() == kMaxPaletteColours) {
                read.cutShort = true;
                break;
            }
            palette.colours.push_back({l.colour, CleanName(propertyBefore(text, l.start))});
        }
        read.palette = std::move(palette);
    }
    if (read.palette && read.palette->name.empty()) read.palette->name = CleanName(name);
    return read;
}
