// Key combinations as the settings write them ("Ctrl+Alt+C").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

// A combination read from its text: modifiers and one key joined by '+', in any case, with
// at least Ctrl, Alt or Super among them. Nothing when the text is no such combination.
std::optional<platform::KeyCombination> ReadKeyCombination(std::string_view text);
std::string KeyCombinationText(const platform::KeyCombination& keys);
