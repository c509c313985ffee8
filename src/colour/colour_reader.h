// A colour pasted or typed in, in any notation the program writes and the CSS ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace colour {

struct ColourRead {
    // 0xRRGGBB; values outside sRGB are clipped to it, the opacity is dropped.
    std::optional<uint32_t> rgb;
    // Why the text is no colour, one short plain line, to be shown in the field.
    std::string reason;
};

// The longest text read as a colour; a longer one is none.
constexpr size_t kLongestColourText = 200;

// "#1A2B3C", "1a2b3c", "#abc", "#1A2B3C80", "0x1A2B3C", "&H003C2B1A&", "rgb(26, 43, 60)",
// "rgb(10% 20% 30% / 0.5)", "26, 43, 60", "0.102, 0.169, 0.235", "hsl(210, 40%, 17%)",
// "hsv()", "cmyk()", "oklch(62.8% 0.258 29.23)", "oklab()", "lab()", "lch()", "SteelBlue",
// "≈ steelblue"; spaces around are passed over.
ColourRead ReadColour(std::string_view text);

}  // namespace colour
