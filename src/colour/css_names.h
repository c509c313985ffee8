// The 148 named colours of CSS Color 4, and the one nearest a colour.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace colour {

struct NamedColour {
    std::string_view name;
    // 0xRRGGBB.
    uint32_t rgb;
};

// In alphabetical order; the names that are the same colour (aqua and cyan, gray and grey)
// are all there.
std::span<const NamedColour> CssNamedColours();

struct NearestName {
    std::string_view name;
    // The colour is the named one itself, not only near it.
    bool exact;
};

// The name as the program says it: "steelblue", or "≈ steelblue" for a colour only near it.
std::string NameSaid(const NearestName& name);

// The named colour at the smallest distance in Oklab from the pixel's bytes; of names with
// the same colour, the first in alphabetical order.
NearestName NearestCssName(int r, int g, int b);

}  // namespace colour
