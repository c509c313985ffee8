#include "hotkeys/hotkey_table.h"

#include <cassert>
#include <memory>
#include <utility>

#include "app/lentix.h"
#include "app/modMain.h"
#include "app/modRegistry.h"
#include "hotkeys/key_combination.h"

namespace {

// A box must stay readable whatever the settings file holds.
constexpr size_t kShownTextBytes = 60;

const HotkeyTable::Entry& entry(const Lentix& app, HotkeyId id) {
    const auto i = static_cast<size_t>(id) - 1;
    assert(i < app.hotkeys->entries.size() && "a hotkey's id comes from AddHotkey");
    return app.hotkeys->entries[i];
}

HotkeyId idAt(size_t i) { return static_cast<HotkeyId>(i + 1); }

// The text up to its first kShownTextBytes bytes, cut between UTF-8 characters.
std::string shortened(const std::string& text) {
    if (text.size() <= kShownTextBytes) return text;
    size_t end = kShownTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

std::string invalidMessage(const HotkeyRow& row, const std::string& text) {
    return "The setting \"" + row.setting + "\" holds \"" + shortened(text) + "\", which is not a key combination; " +
           kAppName + " uses " + KeyCombinationText(row.defaultKeys) + " instead.";
}

}  // namespace

void InstallHotkeys(Lentix& app) {
    app.hotkeys = std::make_unique<HotkeyTable>();
    app.sys.hotkeys.onPressed = [&app](int id) { Hotkey_Pressed(app, id); };
    ProgramEvents& on = app.events;
    on.settingsLoaded.subscribe([&app] { LoadHotkeys(app); });
    on.settingsSaving.subscribe([&app] { SaveHotkeys(app); });
    on.started.subscribe([&app] { RegisterHotkeys(app); });
}

HotkeyId AddHotkey(Lentix& app, HotkeyRow row) {
    assert(ReadKeyCombination(KeyCombinationText(row.defaultKeys)) == row.defaultKeys &&
           "a hotkey's default must be a combination its setting can hold");
    HotkeyTable::Entry e;
    e.keys = row.defaultKeys;
    e.row = std::move(row);
    app.hotkeys->entries.push_back(std::move(e));
    return idAt(app.hotkeys->entries.size() - 1);
}

void LoadHotkeys(Lentix& app) {
    for (HotkeyTable::Entry& e : app.hotkeys->entries) {
        const std::optional<std::string> text =
            RegReadString(app, platform::kCurrentUser, platform::kProgramKey, e.row.setting);
        const auto keys = text ? ReadKeyCombination(*text) : std::nullopt;
        e.invalid = text && !text->empty() && !keys ? text : std::nullopt;
        if (text && text->empty()) e.keys = std::nullopt;
        else e.keys = keys ? *keys : e.row.defaultKeys;
    }
}

void SaveHotkeys(Lentix& app) {
    for (const HotkeyTable::Entry& e : app.hotkeys->entries) {
        const std::string text = e.invalid ? *e.invalid : e.keys ? KeyCombinationText(*e.keys) : "";
        RegWriteString(app, platform::kCurrentUser, platform::kProgramKey, e.row.setting, text);
    }
}

void RegisterHotkeys(Lentix& app) {
    std::string told;
    auto& entries = app.hotkeys->entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        HotkeyTable::Entry& e = entries[i];
        const HotkeyId id = idAt(i);
        if (e.status == HotkeyStatus::Held) app.sys.hotkeys.remove(static_cast<int>(id));
        if (e.invalid) told += (told.empty() ? "" : "\n") + invalidMessage(e.row, *e.invalid);
        if (!e.keys) {
            e.status = HotkeyStatus::Off;
            continue;
        }
        // One press can do one thing: the first row keeps it, as the menu tells.
        if (HotkeyOwner(app, id) != id) {
            e.status = HotkeyStatus::Repeated;
            continue;
        }
        e.status = app.sys.hotkeys.add(static_cast<int>(id), *e.keys, e.row.purpose) ? HotkeyStatus::Held
                                                                                      : HotkeyStatus::Refused;
    }
    if (!told.empty()) ShowError(app, told, forms::vbFalse);
}

void Hotkey_Pressed(Lentix& app, int id) {
    // The desktop answers only the numbers it was given; anything else is dropped.
    if (id < 1 || static_cast<size_t>(id) > app.hotkeys->entries.size()) return;
    entry(app, static_cast<HotkeyId>(id)).row.pressed();
}

HotkeyStatus HotkeyStatusOf(const Lentix& app, HotkeyId id) { return entry(app, id).status; }

bool HotkeyAvailable(const Lentix& app, HotkeyId id) { return HotkeyStatusOf(app, id) == HotkeyStatus::Held; }

std::string HotkeyText(const Lentix& app, HotkeyId id) {
    if (HotkeyStatusOf(app, id) == HotkeyStatus::Off) return "";
    return KeyCombinationText(*entry(app, id).keys);
}

HotkeyId HotkeyOwner(const Lentix& app, HotkeyId id) {
    const auto& entries = app.hotkeys->entries;
    const auto& keys = entry(app, id).keys;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].keys && entries[i].keys == keys) return idAt(i);
    return id;
}

std::string HotkeyActionName(const Lentix& app, HotkeyId id) { return entry(app, id).row.actionName; }

bool HotkeySettingInvalid(const Lentix& app, HotkeyId id) { return entry(app, id).invalid.has_value(); }

void ShowHotkey(const Lentix& app, forms::MenuItem& item, const std::string& caption, HotkeyId id) {
    const HotkeyStatus status = HotkeyStatusOf(app, id);
    if (status == HotkeyStatus::Off) {
        item.setCaption(caption);
        return;
    }
    std::string keys = HotkeyText(app, id);
    if (HotkeySettingInvalid(app, id)) keys += " (invalid)";
    if (status == HotkeyStatus::Refused) keys += " (taken)";
    if (status == HotkeyStatus::Repeated) keys += " (also " + HotkeyActionName(app, HotkeyOwner(app, id)) + ")";
    item.setCaption(caption + "\t" + keys);
}
