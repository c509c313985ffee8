// The palette readers on any bytes: the .gpl reader and the import of other texts, whose
// colour literal reader it reaches. Whatever they read must be a palette the writer writes
// and the reader reads back the same; the names must be clean, the counts within bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "palette/gpl.h"
#include "palette/palette.h"
#include "palette/palette_export.h"
#include "palette/palette_import.h"
#include "palette/palette_names.h"
#include "platform/text_encoding.h"

using fuzz::check;

namespace {

bool clean(const std::string& name) {
    if (!platform::isUtf8(name) || name != CleanName(name)) return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

void checkRead(const PaletteRead& read) {
    check(read.bad.size() <= kBadLinesKept && read.bad.size() <= read.badCount);
    for (const BadLine& b : read.bad) check(b.line >= 1 && !b.reason.empty());
    if (!read.palette) {
        check(read.bad.size() == 1);
        return;
    }
    const Palette& p = *read.palette;
    check(p.colours.size() <= kMaxPaletteColours && p.columns >= 0 && p.columns <= 256);
    check(clean(p.name));
    for (const PaletteColour& c : p.colours) check(c.colour <= 0xFFFFFF && clean(c.name));

    const std::string written = GplText(p);
    const PaletteRead again = ReadGpl(written);
    check(again.whole() && *again.palette == p && GplText(*again.palette) == written);
    // The other writers take any palette read.
    check(!PaletteCss(p).empty() && !PaletteJson(p).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    checkRead(ReadGpl(in));
    checkRead(ImportPalette(in, in.substr(0, 40)));
    return 0;
}
