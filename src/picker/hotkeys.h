// The global hotkeys: copy, hold and pick mode from wherever the keyboard's focus is, each
// set by the user in the settings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

struct Lentix;

// What a hotkey does; its number with the desktop too.
enum class HotkeyAction { Copy = 1, Hold = 2, Pick = 3 };

// Where each hotkey stands for this run. Repeated: an earlier action has its combination.
enum class HotkeyStatus { Off, Held, Refused, Repeated };

// The combination of a user who set none.
platform::KeyCombination DefaultHotkey(HotkeyAction which);

struct HotkeyState {
    std::array<HotkeyStatus, 3> status{HotkeyStatus::Off, HotkeyStatus::Off, HotkeyStatus::Off};
    // What the settings ask for; nothing for a hotkey the user turned off.
    std::array<std::optional<platform::KeyCombination>, 3> keys{
        DefaultHotkey(HotkeyAction::Copy), DefaultHotkey(HotkeyAction::Hold), DefaultHotkey(HotkeyAction::Pick)};
    // A setting's text that is no key combination, which the default stands in for. It is
    // written back as the user wrote it, to be corrected.
    std::array<std::optional<std::string>, 3> invalid;
};

// Reads "HotkeyCopy", "HotkeyHold" and "HotkeyPick": an empty text turns the hotkey off, and a
// text that is no combination leaves the default in use. Part of the picker's settings.
void LoadHotkeys(Lentix& app);
// Writes the three settings, also those never stored, so that the user finds them to edit.
// Part of the picker's settings.
void SaveHotkeys(Lentix& app);
// Asks the desktop for each hotkey that is on; one that another program holds is only
// marked as refused, and a combination already asked for by an earlier action is asked once
// and marked as repeated. The settings that are no combination are told in one box.
void RegisterHotkeys(Lentix& app);
// The handler of a hotkey's press, by its number. In pick mode the pick hotkey leaves it.
void Hotkey_Pressed(Lentix& app, int id);

HotkeyStatus HotkeyStatusOf(const Lentix& app, HotkeyAction which);
// True when the hotkey is on and the program holds it.
bool HotkeyAvailable(const Lentix& app, HotkeyAction which);
// The hotkey's combination as the settings hold it ("Ctrl+Alt+C"); empty when it is off.
std::string HotkeyText(const Lentix& app, HotkeyAction which);
// The action a repeated hotkey's combination belongs to.
HotkeyAction HotkeyOwner(const Lentix& app, HotkeyAction which);
// The action's name as its menu item reads ("Copy Colour").
std::string HotkeyActionName(HotkeyAction which);
// True when the setting's text is no combination and the default stands in for it.
bool HotkeySettingInvalid(const Lentix& app, HotkeyAction which);

// A combination read from its text: modifiers and one key joined by '+', in any case, with
// at least Ctrl, Alt or Super among them. Nothing when the text is no such combination.
std::optional<platform::KeyCombination> ReadKeyCombination(std::string_view text);
std::string KeyCombinationText(const platform::KeyCombination& keys);
