#include "palette/palette.h"

void PaletteRead::addBad(size_t line, std::string reason) {
    if (bad.size() < kBadLinesKept) bad.push_back({line, std::move(reason)});
    ++badCount;
}

std::string ReadProblemText(const std::string& file, const PaletteRead& read) {
    if (read.whole()) return {};
    if (!read.palette) {
        const std::string why = read.bad.empty() ? "it is no palette" : read.bad.front().reason;
        return file + " could not be read: " + why + ".";
    }
    std::string text;
    if (read.badCount > 0) {
        text = file + " has " + (read.badCount == 1 ? "a line" : std::to_string(read.badCount) + " lines") +
               " that could not be read:";
        for (const BadLine& b : read.bad) text += "\nline " + std::to_string(b.line) + ": " + b.reason;
        if (read.badCount > read.bad.size())
            text += "\nand " + std::to_string(read.badCount - read.bad.size()) + " more.";
    }
    if (read.cutShort) {
        if (!text.empty()) text += "\n";
        text += file + " holds more than " + std::to_string(kMaxPaletteColours) + " colours; only the first " +
                std::to_string(kMaxPaletteColours) + " were read.";
    }
    return text + "\nThe colours that could be read are shown; the file is left as it is.";
}
