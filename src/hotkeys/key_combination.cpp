#include "hotkeys/key_combination.h"

#include <cctype>
#include <vector>

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool isKeyName(const std::string& name) {
    if (name.size() == 1) return std::isalnum(static_cast<unsigned char>(name[0])) != 0;
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return false;
    for (size_t i = 1; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    const int n = std::stoi(name.substr(1));
    return n >= 1 && n <= 12 && name[1] != '0';
}

}  // namespace

std::optional<platform::KeyCombination> ReadKeyCombination(std::string_view text) {
    platform::KeyCombination keys;
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t plus = text.find('+', start);
        parts.push_back(upper(trimmed(text.substr(start, plus == std::string_view::npos ? plus : plus - start))));
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        uint32_t bit = 0;
        if (parts[i] == "CTRL" || parts[i] == "CONTROL") bit = platform::modifier::kCtrl;
        else if (parts[i] == "ALT") bit = platform::modifier::kAlt;
        else if (parts[i] == "SHIFT") bit = platform::modifier::kShift;
        else if (parts[i] == "SUPER" || parts[i] == "WIN" || parts[i] == "META") bit = platform::modifier::kSuper;
        if (bit == 0 || (keys.modifiers & bit) != 0) return std::nullopt;
        keys.modifiers |= bit;
    }
    // A key without Ctrl, Alt or Super would take an ordinary key from every other program.
    constexpr uint32_t kTaking = platform::modifier::kCtrl | platform::modifier::kAlt | platform::modifier::kSuper;
    if ((keys.modifiers & kTaking) == 0 || !isKeyName(parts.back())) return std::nullopt;
    keys.key = parts.back();
    return keys;
}

std::string KeyCombinationText(const platform::KeyCombination& keys) {
    std::string text;
    if (keys.modifiers & platform::modifier::kCtrl) text += "Ctrl+";
    if (keys.modifiers & platform::modifier::kAlt) text += "Alt+";
    if (keys.modifiers & platform::modifier::kShift) text += "Shift+";
    if (keys.modifiers & platform::modifier::kSuper) text += "Super+";
    return text + keys.key;
}
