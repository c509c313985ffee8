#include "platform/reg_file.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "platform/text_encoding.h"

namespace platform {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr uint32_t kRegBinary = 3;
constexpr uint32_t kRegDword = 4;
// Regedit keeps hex lists within 80 columns, the "\" that continues them included.
constexpr size_t kHexLineWidth = 80;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Thrown inside the parser; parse() turns it into NotParsed.
struct Bad {
    size_t line;
    std::string reason;
};

struct Line {
    std::string_view raw;      // line end included
    std::string_view content;  // without the line end (LF, or CR LF)
};

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        const size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
        std::string_view content = text.substr(start, (lf == std::string_view::npos ? text.size() : lf) - start);
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        lines.push_back({text.substr(start, end - start), content});
        start = end;
    }
    return lines;
}

// A quoted string at the start of `s` ("\\" and "\"" are the only escapes); `s` is left
// after its closing quote.
std::string readQuoted(std::string_view& s, size_t line) {
    assert(!s.empty() && s.front() == '"' && "a quoted string starts with a quote");
    std::string out;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '"') {
            s.remove_prefix(i + 1);
            return out;
        }
        if (s[i] == '\\') {
            if (i + 1 == s.size() || (s[i + 1] != '\\' && s[i + 1] != '"'))
                throw Bad{line, "a backslash in a string that is not followed by \\ or \""};
            ++i;
        }
        out += s[i];
    }
    throw Bad{line, "a string without its closing quote"};
}

uint32_t readHexNumber(std::string_view digits, size_t line, const char* what) {
    if (digits.empty() || digits.size() > 8) throw Bad{line, what};
    uint32_t n = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0) throw Bad{line, what};
        n = n << 4 | static_cast<uint32_t>(d);
    }
    return n;
}

// A hex byte list that may go on over the next lines, each but the last ending in "\".
// `next` is the index of the line after the first; it is moved past the lines used.
std::string readHexList(std::string_view first, const std::vector<Line>& lines, size_t& next, std::string& raw) {
    struct Piece {
        size_t offset;
        size_t line;
    };
    std::string joined;
    std::vector<Piece> pieces;
    std::string_view piece = first;
    size_t line = next;  // 1-based number of the line `piece` is on
    for (;;) {
        pieces.push_back({joined.size(), line});
        piece = trimmed(piece);
        if (piece.empty() || piece.back() != '\\') {
            joined += piece;
            break;
        }
        piece.remove_suffix(1);
        joined += piece;
        if (next == lines.size()) throw Bad{line, "a hex list continued past the end of the file"};
        raw += lines[next].raw;
        piece = lines[next].content;
        line = ++next;
    }

    std::string bytes;
    if (trimmed(joined).empty()) return bytes;
    size_t start = 0;
    for (;;) {
        const size_t comma = std::min(joined.find(',', start), joined.size());
        const std::string_view item = trimmed(std::string_view(joined).substr(start, comma - start));
        const int hi = item.size() == 2 ? hexDigit(item[0]) : -1, lo = item.size() == 2 ? hexDigit(item[1]) : -1;
        if (hi < 0 || lo < 0) {
            const auto on = std::find_if(pieces.rbegin(), pieces.rend(), [&](const Piece& p) { return p.offset <= start; });
            throw Bad{on->line, "a hex byte that is not two hex digits"};
        }
        bytes += static_cast<char>(hi << 4 | lo);
        if (comma == joined.size()) return bytes;
        start = comma + 1;
    }
}

// The data after "=": a text, a dword or a hex list.
StoredValue readData(std::string_view s, const std::vector<Line>& lines, size_t& next, std::string& raw) {
    const size_t line = next;
    if (!s.empty() && s.front() == '"') {
        StoredValue v{kRegSz, readQuoted(s, line) + '\0'};
        if (!trimmed(s).empty()) throw Bad{line, "more text after a string value"};
        return v;
    }
    if (s.substr(0, 6) == "dword:") {
        const uint32_t n = readHexNumber(trimmed(s.substr(6)), line, "a dword that is not 1 to 8 hex digits");
        std::string bytes;
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(n >> (8 * i) & 0xFF);
        return {kRegDword, bytes};
    }
    if (s.substr(0, 4) == "hex:") return {kRegBinary, readHexList(s.substr(4), lines, next, raw)};
    if (s.substr(0, 4) == "hex(") {
        const size_t close = s.find("):");
        if (close == std::string_view::npos) throw Bad{line, "a hex( type without its closing ):"};
        const uint32_t type = readHexNumber(s.substr(4, close - 4), line, "a value type that is not 1 to 8 hex digits");
        return {type, readHexList(s.substr(close + 2), lines, next, raw)};
    }
    throw Bad{line, "a value that is neither a string, a dword nor a hex list"};
}

bool isHeader(std::string_view content) {
    return content == "REGEDIT4" || content == "Windows Registry Editor Version 5.00";
}

// A REG_SZ that reads back the same from the "Name"="text" form: valid UTF-8 with one NUL,
// at the end, and nothing that would not show as itself between the quotes.
bool fitsTextForm(const StoredValue& v) {
    if (v.type != kRegSz || v.data.empty() || v.data.back() != '\0') return false;
    const std::string_view text = std::string_view(v.data).substr(0, v.data.size() - 1);
    if (!isUtf8(text)) return false;
    // Control characters: C0 and DEL are single bytes, C1 (U+0080 to U+009F) is C2 80 to C2 9F.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F) return false;
        if (b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return false;
    }
    return true;
}

std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + '"';
}

std::string hexList(std::string line, std::string_view bytes, const std::string& lineEnd) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    bool byteOnLine = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const bool last = i + 1 == bytes.size();
        // Room for "xx," and, unless this is the last byte, the "\" after it.
        if (byteOnLine && line.size() + 3 + (last ? 0 : 1) > kHexLineWidth) {
            out += line + "\\" + lineEnd;
            line = "  ";
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        line += kDigits[b >> 4];
        line += kDigits[b & 0xF];
        if (!last) line += ',';
        byteOnLine = true;
    }
    return out + line + lineEnd;
}

std::string formatValue(std::string_view name, const StoredValue& v, const std::string& lineEnd) {
    const std::string lead = (name.empty() ? std::string("@") : quoted(name)) + "=";
    if (fitsTextForm(v)) return lead + quoted(std::string_view(v.data).substr(0, v.data.size() - 1)) + lineEnd;
    if (v.type == kRegDword && v.data.size() == 4) {
        uint32_t n = 0;
        for (int i = 3; i >= 0; --i) n = n << 8 | static_cast<unsigned char>(v.data[i]);
        char digits[9];
        for (int i = 7; i >= 0; --i, n >>= 4) digits[i] = "0123456789abcdef"[n & 0xF];
        return lead + "dword:" + std::string(digits, 8) + lineEnd;
    }
    if (v.type == kRegBinary) return hexList(lead + "hex:", v.data, lineEnd);
    std::string type;
    for (uint32_t t = v.type; type.empty() || t != 0; t >>= 4) type.insert(type.begin(), "0123456789abcdef"[t & 0xF]);
    return hexList(lead + "hex(" + type + "):", v.data, lineEnd);
}

bool hasLineEnd(const std::string& raw) { return !raw.empty() && raw.back() == '\n'; }

bool isBlankLine(std::string_view raw) { return raw.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

bool sameRegistryName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

RegFile::RegFile() : entries_{{Entry::Kind::Other, "REGEDIT4\n", {}, {}, {}}, {Entry::Kind::Other, "\n", {}, {}, {}}} {}

std::variant<RegFile, NotParsed> RegFile::parse(std::string_view text) {
    RegFile file;
    file.entries_.clear();
    const std::vector<Line> lines = splitLines(text);
    for (const Line& l : lines) {
        if (l.raw.back() != '\n') continue;
        if (l.raw.size() > l.content.size() + 1) file.lineEnd_ = "\r\n";
        break;
    }

    try {
        bool headerSeen = false;
        std::optional<std::string> key;
        for (size_t next = 0; next < lines.size();) {
            const size_t lineNumber = next + 1;
            Entry e{Entry::Kind::Other, std::string(lines[next].raw), key.value_or(""), {}, {}};
            std::string_view content = lines[next].content;
            if (next == 0 && content.substr(0, kBom.size()) == kBom) content.remove_prefix(kBom.size());
            content = trimmed(content);
            ++next;

            if (!headerSeen) {
                if (!content.empty() && !isHeader(content))
                    throw Bad{lineNumber, "the file does not start with the line REGEDIT4"};
                headerSeen = !content.empty();
            } else if (content.empty() || content.front() == ';') {
                // a blank or comment line, kept as it is
            } else if (content.front() == '[') {
                if (content.back() != ']') throw Bad{lineNumber, "a key name without its closing ]"};
                key = std::string(content.substr(1, content.size() - 2));
                if (key->empty()) throw Bad{lineNumber, "an empty key name"};
                e.kind = Entry::Kind::Section;
                e.key = *key;
            } else if (content.front() == '"' || content.front() == '@') {
                if (!key) throw Bad{lineNumber, "a value before the first key"};
                e.kind = Entry::Kind::Value;
                if (content.front() == '@') content.remove_prefix(1);
                else e.name = readQuoted(content, lineNumber);
                content = trimmed(content);
                if (content.empty() || content.front() != '=') throw Bad{lineNumber, "a value name without = after it"};
                e.value = readData(trimmed(content.substr(1)), lines, next, e.raw);
            } else {
                throw Bad{lineNumber, "a line that is no key, value or comment"};
            }
            file.entries_.push_back(std::move(e));
        }
        if (!headerSeen) throw Bad{1, "an empty file"};
    } catch (const Bad& bad) {
        return NotParsed{bad.line, bad.reason};
    }
    return file;
}

std::optional<size_t> RegFile::lastOf(Entry::Kind kind, std::string_view key, std::string_view name) const {
    for (size_t i = entries_.size(); i-- > 0;) {
        const Entry& e = entries_[i];
        if (e.kind != kind || !sameRegistryName(e.key, key)) continue;
        if (kind != Entry::Kind::Value || sameRegistryName(e.name, name)) return i;
    }
    return std::nullopt;
}

std::optional<StoredValue> RegFile::value(std::string_view key, std::string_view name) const {
    const auto at = lastOf(Entry::Kind::Value, key, name);
    if (!at) return std::nullopt;
    return entries_[*at].value;
}

void RegFile::insert(size_t at, Entry entry) {
    if (at > 0 && !hasLineEnd(entries_[at - 1].raw)) {
        // A last line that ends in a lone CR takes the LF that completes it: another line
        // end after the CR would leave the CR inside the line, which then reads no more.
        std::string& before = entries_[at - 1].raw;
        before += !before.empty() && before.back() == '\r' ? "\n" : lineEnd_;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}

void RegFile::set(std::string_view key, std::string_view name, const StoredValue& value) {
    assert((std::string(key) + std::string(name)).find_first_of("\r\n") == std::string::npos &&
           "key and value names are single lines");
    if (const auto at = lastOf(Entry::Kind::Value, key, name)) {
        // The name keeps the spelling it has in the file, as the registry keeps it.
        Entry& e = entries_[*at];
        e.value = value;
        e.raw = formatValue(e.name, value, lineEnd_);
        return;
    }
    Entry e{Entry::Kind::Value, formatValue(name, value, lineEnd_), std::string(key), std::string(name), value};
    const auto section = lastOf(Entry::Kind::Section, key);
    if (!section) {
        // A blank line before each section, as regedit writes them.
        if (!isBlankLine(entries_.back().raw)) insert(entries_.size(), {Entry::Kind::Other, lineEnd_, {}, {}, {}});
        const std::string header = "[" + std::string(key) + "]" + lineEnd_;
        insert(entries_.size(), {Entry::Kind::Section, header, std::string(key), {}, {}});
        insert(entries_.size(), std::move(e));
        return;
    }
    // After the key's last value (or its section line), before the comments and blank lines
    // that part it from the next section.
    size_t at = *section + 1;
    for (size_t i = at; i < entries_.size() && entries_[i].kind != Entry::Kind::Section; ++i)
        if (entries_[i].kind == Entry::Kind::Value) at = i + 1;
    e.key = entries_[*section].key;
    insert(at, std::move(e));
}

std::string RegFile::text() const {
    std::string out;
    for (const Entry& e : entries_) out += e.raw;
    return out;
}

}  // namespace platform
