// The settings-file reader and writer on any bytes. A text it reads must come out of it
// byte for byte as it went in; after a value is set, the text must read again and give
// that value.
// Input: the first line is the key, the second the value's name, the third its type and
// data ("s" text, "d" dword, "b" binary, any other byte is the type itself), the rest the
// file's text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/reg_file.h"
#include "fuzz_input.h"

using fuzz::check;
using fuzz::takeLine;

namespace {

platform::StoredValue valueOf(std::string_view line) {
    if (line.empty()) return {platform::kRegSz, std::string(1, '\0')};
    const std::string data(line.substr(1));
    switch (line.front()) {
        case 's': return {platform::kRegSz, data + '\0'};
        case 'd': return {4, data};
        case 'b': return {3, data};
        default: return {static_cast<unsigned char>(line.front()), data};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string key(takeLine(in));
    const std::string name(takeLine(in));
    const platform::StoredValue value = valueOf(takeLine(in));

    auto parsed = platform::RegFile::parse(in);
    if (auto* bad = std::get_if<platform::NotParsed>(&parsed)) {
        check(bad->line >= 1 && !bad->reason.empty());
        return 0;
    }
    auto& file = std::get<platform::RegFile>(parsed);
    check(file.text() == in);

    // The program's keys and names are single lines, and a key has a name.
    if (key.empty() || key.find_first_of("\r\n") != std::string::npos || name.find('\r') != std::string::npos) return 0;
    file.set(key, name, value);
    const std::string written = file.text();
    auto again = platform::RegFile::parse(written);
    check(std::holds_alternative<platform::RegFile>(again));
    const auto& reread = std::get<platform::RegFile>(again);
    check(reread.value(key, name) == value);
    check(reread.text() == written);
    return 0;
}
