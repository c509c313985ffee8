#include "picker/hotkeys.h"

#include <cctype>
#include <vector>

#include "app/lentix.h"
#include "app/modMain.h"
#include "app/modRegistry.h"
#include "picker/copy_colour.h"
#include "picker/hold.h"
#include "picker/pick_mode.h"
#include "picker/picker_state.h"

namespace {

struct HotkeySetting {
    HotkeyAction action;
    const char* name;
    const char* defaultKey;
    const char* purpose;
    const char* shownName;
};
constexpr HotkeySetting kSettings[] = {
    {HotkeyAction::Copy, "HotkeyCopy", "C", "Copy the colour under the pointer", "Copy Colour"},
    {HotkeyAction::Hold, "HotkeyHold", "H", "Hold the view, or end the hold", "Hold"},
    {HotkeyAction::Pick, "HotkeyPick", "P", "Enter pick mode", "Pick Mode"},
};

// A box must stay readable whatever the settings file holds.
constexpr size_t kShownTextBytes = 60;

size_t indexOf(HotkeyAction which) { return static_cast<size_t>(which) - 1; }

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

// The text up to its first kShownTextBytes bytes, cut between UTF-8 characters.
std::string shortened(const std::string& text) {
    if (text.size() <= kShownTextBytes) return text;
    size_t end = kShownTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

std::string invalidMessage(const HotkeySetting& s, const std::string& text) {
    return std::string("The setting \"") + s.name + "\" holds \"" + shortened(text) +
           "\", which is not a key combination; " + kAppName + " uses " + KeyCombinationText(DefaultHotkey(s.action)) +
           " instead.";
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

platform::KeyCombination DefaultHotkey(HotkeyAction which) {
    return {platform::modifier::kCtrl | platform::modifier::kAlt, kSettings[indexOf(which)].defaultKey};
}

void LoadHotkeys(Lentix& app) {
    HotkeyState& h = app.picker->hotkeys;
    for (const HotkeySetting& s : kSettings) {
        const size_t i = indexOf(s.action);
        const std::optional<std::string> text = RegReadString(app, platform::kCurrentUser, platform::kProgramKey, s.name);
        const auto keys = text ? ReadKeyCombination(*text) : std::nullopt;
        h.invalid[i] = text && !text->empty() && !keys ? text : std::nullopt;
        if (text && text->empty()) h.keys[i] = std::nullopt;
        else h.keys[i] = keys ? *keys : DefaultHotkey(s.action);
    }
}

void SaveHotkeys(Lentix& app) {
    const HotkeyState& h = app.picker->hotkeys;
    for (const HotkeySetting& s : kSettings) {
        const size_t i = indexOf(s.action);
        const std::string text = h.invalid[i] ? *h.invalid[i] : h.keys[i] ? KeyCombinationText(*h.keys[i]) : "";
        RegWriteString(app, platform::kCurrentUser, platform::kProgramKey, s.name, text);
    }
}

void RegisterHotkeys(Lentix& app) {
    HotkeyState& h = app.picker->hotkeys;
    std::string told;
    for (const HotkeySetting& s : kSettings) {
        const size_t i = indexOf(s.action);
        const int id = static_cast<int>(s.action);
        if (h.status[i] == HotkeyStatus::Held) app.sys.hotkeys.remove(id);
        if (h.invalid[i]) told += (told.empty() ? "" : "\n") + invalidMessage(s, *h.invalid[i]);
        if (!h.keys[i]) {
            h.status[i] = HotkeyStatus::Off;
            continue;
        }
        // One press can do one thing: the first action keeps it, as the menu tells.
        if (HotkeyOwner(app, s.action) != s.action) {
            h.status[i] = HotkeyStatus::Repeated;
            continue;
        }
        h.status[i] = app.sys.hotkeys.add(id, *h.keys[i], s.purpose) ? HotkeyStatus::Held : HotkeyStatus::Refused;
    }
    if (!told.empty()) ShowError(app, told, forms::vbFalse);
}

void Hotkey_Pressed(Lentix& app, int id) {
    switch (static_cast<HotkeyAction>(id)) {
        case HotkeyAction::Copy:
            // In pick mode the copy ends it, as pick mode's own copy keys do.
            LeavePickMode(app);
            CopyColourUnderPointer(app);
            break;
        case HotkeyAction::Hold: ToggleHoldUnderPointer(app); break;
        case HotkeyAction::Pick:
            if (InPickMode(app))
                LeavePickMode(app);
            else
                EnterPickMode(app);
            break;
    }
}

HotkeyStatus HotkeyStatusOf(const Lentix& app, HotkeyAction which) { return app.picker->hotkeys.status[indexOf(which)]; }

bool HotkeyAvailable(const Lentix& app, HotkeyAction which) { return HotkeyStatusOf(app, which) == HotkeyStatus::Held; }

std::string HotkeyText(const Lentix& app, HotkeyAction which) {
    if (HotkeyStatusOf(app, which) == HotkeyStatus::Off) return "";
    return KeyCombinationText(*app.picker->hotkeys.keys[indexOf(which)]);
}

HotkeyAction HotkeyOwner(const Lentix& app, HotkeyAction which) {
    const HotkeyState& h = app.picker->hotkeys;
    for (const HotkeySetting& s : kSettings)
        if (h.keys[indexOf(s.action)] && h.keys[indexOf(s.action)] == h.keys[indexOf(which)]) return s.action;
    return which;
}

std::string HotkeyActionName(HotkeyAction which) { return kSettings[indexOf(which)].shownName; }

bool HotkeySettingInvalid(const Lentix& app, HotkeyAction which) { return app.picker->hotkeys.invalid[indexOf(which)].has_value(); }
