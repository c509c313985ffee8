#include "palette/gpl.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "palette/palette_names.h"

namespace {

constexpr std::string_view kHeader = "GIMP Palette";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view withoutBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The text up to the next line end, which is taken off `in` with its LF, CR LF or CR.
std::string_view takeLine(std::string_view& in) {
    const size_t end = std::min(in.find_first_of("\r\n"), in.size());
    const std::string_view line = in.substr(0, end);
    size_t next = end;
    if (next < in.size()) next += (in[next] == '\r' && next + 1 < in.size() && in[next + 1] == '\n') ? 2 : 1;
    in.remove_prefix(next);
    return line;
}

// The next word of `line` (up to a space or a tab), which is taken off it.
std::string_view takeWord(std::string_view& line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    size_t end = 0;
    while (end < line.size() && !isBlank(line[end])) ++end;
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(end);
    return word;
}

// A word shown in a message: cut short and cleaned, so that binary data stays readable.
std::string quoted(std::string_view word) {
    std::string shown = CleanName(word.substr(0, 24));
    if (word.size() > 24) shown += "...";
    return "\"" + shown + "\"";
}

// Reads one of the three values of a colour line; the reason it is none otherwise.
std::optional<std::string> readValue(std::string_view& line, const char* which, uint32_t& value) {
    const std::string_view word = takeWord(line);
    if (word.empty()) return std::string("the ") + which + " value is missing";
    int number = -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error == std::errc::result_out_of_range || (error == std::errc() && end == word.data() + word.size() &&
                                                    (number < 0 || number > 255)))
        return "the " + std::string(which) + " value " + quoted(word) + " is not within 0 to 255";
    if (error != std::errc() || end != word.data() + word.size())
        return "the " + std::string(which) + " value " + quoted(word) + " is no whole number";
    value = static_cast<uint32_t>(number);
    return std::nullopt;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

bool LooksLikeGpl(std::string_view text) {
    if (startsWith(text, kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return withoutBlanks(takeLine(text)) == kHeader;
}

PaletteRead ReadGpl(std::string_view text) {
    PaletteRead read;
    if (!LooksLikeGpl(text)) {
        read.addBad(1, "its first line is not \"GIMP Palette\", so it is no GIMP palette");
        return read;
    }
    if (startsWith(text, kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    takeLine(text);
    Palette palette;
    bool inHeader = true;  // "Name:" and "Columns:" count before the first colour only
    for (size_t number = 2; !text.empty(); ++number) {
        const std::string_view line = withoutBlanks(takeLine(text));
        if (line.empty() || line.front() == '#') continue;
        if (inHeader && startsWith(line, "Name:")) {
            palette.name = CleanName(line.substr(5));
            continue;
        }
        if (inHeader && startsWith(line, "Columns:")) {
            const std::string_view value = withoutBlanks(line.substr(8));
            int columns = -1;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), columns);
            // GIMP takes 0 to 256 columns and lays out a palette by itself otherwise.
            if (error != std::errc() || end != value.data() + value.size() || columns < 0 || columns > 256)
                read.addBad(number, "the columns " + quoted(value) + " are not a number from 0 to 256");
            else palette.columns = columns;
            continue;
        }
        inHeader = false;
        std::string_view rest = line;
        uint32_t r = 0, g = 0, b = 0;
        auto problem = readValue(rest, "red", r);
        if (!problem) problem = readValue(rest, "green", g);
        if (!problem) problem = readValue(rest, "blue", b);
        if (problem) {
            read.addBad(number, *problem);
            continue;
        }
        if (palette.colours.size() == kMaxPaletteColours) {
            read.cutShort = true;
            break;
        }
        palette.colours.push_back({forms::rgb(r, g, b), CleanName(rest)});
    }
    read.palette = std::move(palette);
    return read;
}

std::string GplText(const Palette& palette) {
    std::string text = std::string(kHeader) + "\nName: " + CleanName(palette.name) +
                       "\nColumns: " + std::to_string(palette.columns) + "\n#\n";
    text.reserve(text.size() + palette.colours.size() * 24);
    for (const PaletteColour& c : palette.colours) {
        char values[16];
        std::snprintf(values, sizeof values, "%3u %3u %3u", forms::redOf(c.colour), forms::greenOf(c.colour),
                      forms::blueOf(c.colour));
        text += values;
        text += '\t';
        text += CleanName(c.name);
        text += '\n';
    }
    return text;
}
