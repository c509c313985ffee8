#include "platform/profile.h"

#include <algorithm>
#include <cctype>

#include "platform/text_encoding.h"

namespace platform {

namespace {

// Profile files are small; anything larger is not one.
constexpr size_t kProfileFileLimit = 4 * 1024 * 1024;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool namesMatch(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Takes the next line off `text`; lines end with CR LF, LF or CR.
std::string_view nextLine(std::string_view& text) {
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    const size_t skip = text.substr(end, 2) == "\r\n" ? 2 : (end < text.size() ? 1 : 0);
    text.remove_prefix(end + skip);
    return line;
}

std::string finish(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    value = trim(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(firstCharacters(value, kProfileValueLimit));
}

// The default comes back as given, cut to the limit and without trailing blanks.
std::string fallback(std::string_view value) {
    value = firstCharacters(value, kProfileValueLimit);
    while (!value.empty() && isSpace(value.back())) value.remove_suffix(1);
    return std::string(value);
}

}  // namespace

std::string profileValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view defaultValue) {
    section = trim(section);
    key = trim(key);
    bool inSection = false;
    while (!text.empty()) {
        const std::string_view line = trim(nextLine(text));
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // Only the first section of a name is read: Windows stops at its end.
            if (inSection) break;
            const size_t close = line.rfind(']');
            const std::string_view name = close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
            inSection = namesMatch(trim(name), section);
            continue;
        }
        if (!inSection) continue;
        // A line without "=" names a key that holds no value: it reads as absent, and hides
        // any later line of the same key.
        const size_t eq = line.find('=');
        if (!namesMatch(trim(line.substr(0, eq)), key)) continue;
        return eq == std::string_view::npos ? fallback(defaultValue) : finish(line.substr(eq + 1));
    }
    return fallback(defaultValue);
}

std::string PortableProfiles::read(const std::string& path, std::string_view section, std::string_view key,
                                   std::string_view defaultValue) {
    const auto bytes = files_.read(path, kProfileFileLimit);
    if (!bytes) return fallback(defaultValue);
    return profileValue(decodeTextFile(*bytes), section, key, defaultValue);
}

}  // namespace platform
