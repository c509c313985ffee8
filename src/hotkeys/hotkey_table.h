// The global hotkeys of every feature, in one table: each feature adds its rows as it is
// installed, and the table reads and writes their settings, asks the desktop for them at the
// start, calls their handlers and tells the menu how each stands.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/menu.h"
#include "platform/services.h"

struct Lentix;

// A row of the table; its number with the desktop too.
enum class HotkeyId : int {};

// Where each hotkey stands for this run. Repeated: an earlier row has its combination.
enum class HotkeyStatus { Off, Held, Refused, Repeated };

// What a feature tells of one of its hotkeys.
struct HotkeyRow {
    // The setting that holds its combination ("HotkeyCopy").
    std::string setting;
    // The combination of a user who set none.
    platform::KeyCombination defaultKeys;
    // What it does, for a desktop that lists the programs' shortcuts in its settings.
    std::string purpose;
    // The action's name as its menu item reads ("Copy Colour").
    std::string actionName;
    std::function<void()> pressed;
};

struct HotkeyTable {
    struct Entry {
        HotkeyRow row;
        HotkeyStatus status = HotkeyStatus::Off;
        // What the settings ask for; nothing for a hotkey the user turned off.
        std::optional<platform::KeyCombination> keys;
        // A setting's text that is no key combination, which the default stands in for. It is
        // written back as the user wrote it, to be corrected.
        std::optional<std::string> invalid;
    };
    // In the order the rows were added: an earlier row keeps a combination that two share.
    std::vector<Entry> entries;
};

// Makes the table and joins it to the program: the settings, the start and the desktop's presses.
// Called before the features are installed.
void InstallHotkeys(Lentix& app);
// Adds a feature's hotkey, at its install.
HotkeyId AddHotkey(Lentix& app, HotkeyRow row);

// Reads each row's setting: an empty text turns the hotkey off, and a text that is no
// combination leaves the default in use.
void LoadHotkeys(Lentix& app);
// Writes every row's setting, also those never stored, so that the user finds them to edit.
void SaveHotkeys(Lentix& app);
// Asks the desktop for each hotkey that is on; one that another program holds is only
// marked as refused, and a combination already asked for by an earlier row is asked once
// and marked as repeated. The settings that are no combination are told in one box.
void RegisterHotkeys(Lentix& app);
// The desktop's press of a hotkey, by its number.
void Hotkey_Pressed(Lentix& app, int id);

HotkeyStatus HotkeyStatusOf(const Lentix& app, HotkeyId id);
// True when the hotkey is on and the program holds it.
bool HotkeyAvailable(const Lentix& app, HotkeyId id);
// The hotkey's combination as the settings hold it ("Ctrl+Alt+C"); empty when it is off.
std::string HotkeyText(const Lentix& app, HotkeyId id);
// The row a repeated hotkey's combination belongs to.
HotkeyId HotkeyOwner(const Lentix& app, HotkeyId id);
std::string HotkeyActionName(const Lentix& app, HotkeyId id);
// True when the setting's text is no combination and the default stands in for it.
bool HotkeySettingInvalid(const Lentix& app, HotkeyId id);
// Gives a menu item its caption and, after a tab, its hotkey, marked "(invalid)", "(taken)"
// or "(also Copy Colour)" as it stands; the caption alone for a hotkey that is off.
void ShowHotkey(const Lentix& app, forms::MenuItem& item, const std::string& caption, HotkeyId id);
