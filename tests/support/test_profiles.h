// ICC profiles for the tests, made with Little CMS from published primaries and curves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_profiles {

// Display P3: the P3 primaries, D65 white, the sRGB curve.
std::vector<uint8_t> displayP3();
// An odd one: red and blue primaries swapped (red at sRGB's blue, blue at sRGB's red), D65
// white, linear curves. A device colour (r, g, b) is the sRGB colour (b, g, r) encoded.
std::vector<uint8_t> swappedLinear();
// A greyscale display profile.
std::vector<uint8_t> grey();
// The profiles by name: "p3", "odd", "grey", and the bad ones: "truncated", "huge",
// "not-icc", "refused"; empty for another name.
std::vector<uint8_t> named(const std::string& name);

}  // namespace test_profiles
