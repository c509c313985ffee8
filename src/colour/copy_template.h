// The user's own text for a copied colour: words with fields in braces, "{r} {g} {b}" or
// "Color({rf}f, {gf}f, {bf}f)"; a doubled brace stands for itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/figures.h"

namespace colour {

// The longest template taken, in characters.
inline constexpr size_t kTemplateLimit = 200;

struct CopyTemplate {
    struct Piece {
        // A field's name, or words copied as they are.
        std::string text;
        bool field;
    };
    std::vector<Piece> pieces;
};

struct TemplateReading {
    std::optional<CopyTemplate> read;
    // Says which part is wrong when it could not be read: "{x} at character 5 is no field."
    std::string problem;
};

TemplateReading ReadTemplate(std::string_view text);
std::string FillTemplate(const CopyTemplate& t, const Figures& f);

}  // namespace colour
