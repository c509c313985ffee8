/*
 * Turns names from outside into text fit to show, and that text into file names. CleanName settles
 * the encoding first, then blanks control characters and trims; PaletteFileName starts from its
 * result, so two raw names that clean alike give one file. SameFileName is the comparison used for
 * the device names here.
 */
#include "palette/palette_names.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/text_encoding.h"

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::string CleanName(std::string_view raw) {
    // The encoding is settled first because the loop below looks for UTF-8 byte pairs.
    const std::string text = platform::isUtf8(raw) ? std::string(raw) : platform::windows1252ToUtf8(raw);
    std::string clean;
    clean.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            clean += ' ';
        } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            clean += ' ';  // U+0080 to U+009F, the second set of control characters
            ++i;
        } else {
            clean += text[i];
        }
    }
    // The inner trim keeps leading spaces from counting towards the limit; the outer one removes a
    // space that the cut may leave at the end.
    return std::string(trimmed(platform::firstCharacters(trimmed(clean), kMaxNameCharacters)));
}

// Different names can share a file: "a/b" and "a:b" both give "a_b.gpl".
std::string PaletteFileName(std::string_view paletteName) {
    std::string name = CleanName(paletteName);
    for (char& c : name)
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    // Windows drops dots and spaces at the end of a name, and a leading dot hides the file here.
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    while (!name.empty() && name.front() == '.') name.erase(0, 1);
    // A name such as "..." has nothing left by now.
    if (name.empty()) name = "Palette";
    // Windows keeps these names for its devices, whatever follows a dot.
    static constexpr std::array<std::string_view, 22> kDevices = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    // Without a dot, find gives npos and the stem is the whole name. "con.old" has the stem "con"
    // and becomes "con_.old.gpl".
    const std::string_view stem = std::string_view(name).substr(0, name.find('.'));
    if (std::any_of(kDevices.begin(), kDevices.end(), [&](std::string_view d) { return SameFileName(d, stem); }))
        name.insert(stem.size(), "_");
    return name + ".gpl";
}

bool SameFileName(std::string_view a, std::string_view b) {
    // The bytes are taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
