// What the fuzz targets share: checking a promise, and cutting the fuzzer's bytes into lines.
#pragma once

#include <algorithm>
#include <string_view>

namespace fuzz {

// A broken promise of the code under test is a finding, not only a crash.
inline void check(bool promise) {
    if (!promise) __builtin_trap();
}

// The text up to the next line end, which is taken off `in`.
inline std::string_view takeLine(std::string_view& in) {
    const size_t end = std::min(in.find('\n'), in.size());
    const std::string_view line = in.substr(0, end);
    in.remove_prefix(std::min(end + 1, in.size()));
    return line;
}

}  // namespace fuzz
