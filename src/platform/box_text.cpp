#include "platform/box_text.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool breaksRun(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Where each character of `run` starts: a UTF-8 continuation byte starts none.
std::vector<size_t> characterStarts(std::string_view run) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < run.size(); ++i)
        if ((static_cast<unsigned char>(run[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

std::string shortened(std::string_view run, size_t longest) {
    const std::vector<size_t> starts = characterStarts(run);
    const size_t count = starts.size();
    if (count <= longest) return std::string(run);
    // The tail: the last part of a path where it takes at most half, else half of the room.
    const size_t room = longest - 1;
    size_t tail = room / 2;
    const size_t separator = run.find_last_of("/\\");
    if (separator != std::string_view::npos) {
        const size_t last = static_cast<size_t>(std::lower_bound(starts.begin(), starts.end(), separator) - starts.begin());
        tail = std::min(tail, count - last);
    }
    const size_t head = room - tail;
    return std::string(run.substr(0, starts[head])) + std::string(kEllipsis) + std::string(run.substr(starts[count - tail]));
}

}  // namespace

std::string boxText(std::string_view text, size_t longest) {
    std::string out;
    out.reserve(std::min(text.size(), size_t{4096}));
    size_t i = 0;
    while (i < text.size()) {
        if (breaksRun(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && !breaksRun(text[end])) ++end;
        out += shortened(text.substr(i, end - i), longest);
        i = end;
    }
    return out;
}

}  // namespace platform
