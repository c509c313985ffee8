// The Windows registry's export format (REGEDIT4), read and rewritten on strings. A rewrite
// changes only the value being set: every other key, value and comment, and the line ends
// and byte-order mark of the file, come out byte for byte as they went in, so settings that
// another version of the program or the user put in the file are never lost.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/settings_store.h"

namespace platform {

// Key and value names as the registry compares them: ASCII letters without regard to case.
bool sameRegistryName(std::string_view a, std::string_view b);

// Why a text is no registry export file, and on which line (counted from 1).
struct NotParsed {
    size_t line = 0;
    std::string reason;
};

class RegFile {
public:
    // A new file: the header and a blank line.
    RegFile();

    // Reads the whole text of a file, or says which line is wrong.
    static std::variant<RegFile, NotParsed> parse(std::string_view text);

    // The value `name` ("" for the default value) of the key with the full name `key`
    // ("HKEY_CURRENT_USER\\Software\\..."), or nothing. A value written twice in the file
    // has its last value, as importing the file into the registry would give.
    std::optional<StoredValue> value(std::string_view key, std::string_view name) const;

    // Sets the value: its own lines are rewritten in place; a new value goes after the last
    // value of its key, and a new key gets a section at the end of the file.
    void set(std::string_view key, std::string_view name, const StoredValue& value);

    // The file's text.
    std::string text() const;

private:
    // One line of the file, or the several lines of a value continued with "\".
    struct Entry {
        enum class Kind { Other, Section, Value };
        Kind kind = Kind::Other;
        std::string raw;  // as it stands in the file, line ends included
        std::string key;  // of the section the entry is in
        std::string name;
        StoredValue value;
    };

    // The last entry of `kind` in the key, or nothing.
    std::optional<size_t> lastOf(Entry::Kind kind, std::string_view key, std::string_view name = {}) const;
    void insert(size_t at, Entry entry);

    std::vector<Entry> entries_;
    std::string lineEnd_ = "\n";  // the file's own, for the lines the program writes
};

}  // namespace platform
