#include "picker/recent_colours.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "app/lentix.h"
#include "picker/copy_colour.h"
#include "picker/picker_state.h"

namespace {

// The swatch beside a colour's text in the menu.
std::shared_ptr<const forms::Image> SwatchOf(forms::Colour c) {
    auto swatch = std::make_shared<forms::Image>(12, 12, forms::rgb(64, 64, 64));
    swatch->fillRect({1, 1, 10, 10}, c);
    return swatch;
}

std::optional<forms::Colour> HexColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    uint32_t value = 0;
    for (char ch : text.substr(1)) {
        const auto digit = std::string_view("0123456789ABCDEF").find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
        if (digit == std::string_view::npos) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return forms::rgb(value >> 16, (value >> 8) & 0xFF, value & 0xFF);
}

}  // namespace

void RememberColour(Lentix& app, forms::Colour c) {
    auto& recent = app.picker->recentColours;
    std::erase(recent, c);
    recent.insert(recent.begin(), c);
    if (recent.size() > kRecentColours) recent.resize(kRecentColours);
}

void ShowRecentColours(Lentix& app) {
    const auto& recent = app.picker->recentColours;
    PickerState& m = *app.picker;
    for (size_t i = 0; i < m.mnuRecentColour.size(); ++i) {
        forms::MenuItem& item = m.mnuRecentColour[i];
        item.setVisible(i < recent.size());
        if (i >= recent.size()) continue;
        item.setCaption(forms::plainCaption(CopiedText(app, recent[i])));
        item.setPicture(SwatchOf(recent[i]));
    }
    m.mnuRecentColours.setEnabled(!recent.empty());
}

void mnuRecentColour_Click(Lentix& app, size_t index) {
    if (index < app.picker->recentColours.size()) CopyColourValue(app, app.picker->recentColours[index]);
}

void mnuClearRecentColours_Click(Lentix& app) {
    app.picker->recentColours.clear();
}

std::string RecentColoursText(const std::vector<forms::Colour>& colours) {
    std::string text;
    for (forms::Colour c : colours) {
        if (!text.empty()) text += ',';
        text += ColourText(c, ColourFormat::Hex);
    }
    return text;
}

std::vector<forms::Colour> RecentColoursFrom(std::string_view text) {
    std::vector<forms::Colour> colours;
    // An entry that is no colour drops itself, not the rest of the list.
    for (size_t start = 0; start <= text.size() && colours.size() < kRecentColours;) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const auto c = HexColour(text.substr(start, comma - start));
        if (c && std::find(colours.begin(), colours.end(), *c) == colours.end()) colours.push_back(*c);
        start = comma + 1;
    }
    return colours;
}
