// The copy template's reader and filler on any text, as the settings may hold one.
// Input: the first three bytes are a colour, the rest the template.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "colour/copy_template.h"
#include "colour/figures.h"
#include "fuzz_input.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const colour::Figures f = colour::FiguresOf(data[0], data[1], data[2]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 3, size - 3);
    const colour::TemplateReading reading = colour::ReadTemplate(text);
    // Either read, or refused with a reason; never both, never neither.
    check(reading.read.has_value() == reading.problem.empty());
    if (!reading.read) return 0;
    check(text.size() <= 4 * colour::kTemplateLimit);
    std::string words;
    for (const colour::CopyTemplate::Piece& p : reading.read->pieces) {
        check(!p.text.empty());
        if (p.field) check(colour::IsField(p.text));
        else words += p.text;
    }
    // The words are the template's own characters with each doubled brace once.
    check(words.size() <= text.size());
    static_cast<void>(colour::FillTemplate(*reading.read, f));
    return 0;
}
