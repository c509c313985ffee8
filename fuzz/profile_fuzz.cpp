// The profile reader and the conversions a skin's fields go through, on any bytes.
// Input: the first line is the section, the second the key, the rest the file's bytes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/numbers.h"
#include "platform/profile.h"
#include "platform/text_encoding.h"
#include "fuzz_input.h"

using fuzz::check;
using fuzz::takeLine;

namespace {

size_t characters(std::string_view utf8) {
    size_t n = 0;
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

void convertField(std::string_view field) {
    const double lenient = forms::lenientNumber(field);
    static_cast<void>(forms::nearestInt32(lenient));
    static_cast<void>(forms::floorInt32(lenient));
    static_cast<void>(forms::toInteger(lenient));
    const auto strict = forms::strictNumber(field);
    if (strict) check(std::isfinite(*strict));
    static_cast<void>(forms::wholeNumber(field));
    const auto real = forms::realNumber(field);
    if (real) check(std::isfinite(*real));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string_view section = takeLine(in);
    const std::string_view key = takeLine(in);
    const std::string text = platform::decodeTextFile(in);

    const std::string value = platform::profileValue(text, section, key, "the default");
    check(characters(value) <= platform::kProfileValueLimit);
    for (size_t start = 0;;) {
        const size_t comma = value.find(',', start);
        convertField(std::string_view(value).substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return 0;
}
