// The paste reader on any bytes: a text reads as a colour or says why not, in one short
// plain line; a colour it reads comes back the same through every format that keeps the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "colour/colour_reader.h"
#include "fuzz_input.h"
#include "picker/colour_formats.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const colour::ColourRead read = colour::ReadColour(in);
    if (!read.rgb) {
        check(!read.reason.empty() && read.reason.size() <= 80);
        for (const char c : read.reason) check(c >= 0x20 && c < 0x7F);
        return 0;
    }
    check(*read.rgb <= 0xFFFFFF && read.reason.empty());
    const forms::Colour c = forms::rgb(*read.rgb >> 16, *read.rgb >> 8 & 0xFF, *read.rgb & 0xFF);
    for (const ColourFormat f : {ColourFormat::Hex, ColourFormat::HexBare, ColourFormat::Hex0x, ColourFormat::BasicLong,
                                 ColourFormat::Rgb, ColourFormat::Plain, ColourFormat::Fractions})
        check(colour::ReadColour(ColourText(c, f)).rgb == read.rgb);
    return 0;
}
