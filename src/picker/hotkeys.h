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

// Where each hotkey stands for this run.
enum class HotkeyStatus { Off, Held, Refused };

struct HotkeyState {
    std::array<HotkeyStatus, 3> status{HotkeyStatus::Off, HotkeyStatus::Off, HotkeyStatus::Off};
    std::array<platform::KeyCombination, 3> keys;
};

// Reads "HotkeyCopy", "HotkeyHold" and "HotkeyPick" and asks the desktop for each one that
// is on. One that another program holds is only marked as refused.
void RegisterHotkeys(Lentix& app);
// The handler of a hotkey's press, by its number. In pick mode the pick hotkey leaves it.
void Hotkey_Pressed(Lentix& app, int id);

HotkeyStatus HotkeyStatusOf(const Lentix& app, HotkeyAction which);
// True when the hotkey is on and the program holds it.
bool HotkeyAvailable(const Lentix& app, HotkeyAction which);
// The hotkey's combination as the settings hold it ("Ctrl+Alt+C"); empty when it is off.
std::string HotkeyText(const Lentix& app, HotkeyAction which);

// A combination read from its text: modifiers and one key joined by '+', in any case, with
// at least Ctrl, Alt or Super among them. Nothing when the text is no such combination.
std::optional<platform::KeyCombination> ReadKeyCombination(std::string_view text);
std::string KeyCombinationText(const platform::KeyCombination& keys);
