// What the Wayland routes keep beside the program's other settings: texts under the
// program's key, which a damaged or foreign value leaves empty.
#pragma once

#include <string>

#include "platform/settings_store.h"

namespace wayland {

std::string readSetting(platform::SettingsStore& settings, const std::string& name);
void writeSetting(platform::SettingsStore& settings, const std::string& name, const std::string& text);

}  // namespace wayland
