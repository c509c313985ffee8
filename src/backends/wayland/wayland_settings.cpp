#include "backends/wayland/wayland_settings.h"

#include "platform/text_encoding.h"

namespace wayland {

std::string readSetting(platform::SettingsStore& settings, const std::string& name) {
    const auto value = settings.query(platform::kCurrentUser, platform::kProgramKey, name);
    if (!value || value->type != platform::kRegSz) return {};
    const std::string text = platform::storedText(value->data);
    return text.substr(0, text.find('\0'));
}

void writeSetting(platform::SettingsStore& settings, const std::string& name, const std::string& text) {
    settings.set(platform::kCurrentUser, platform::kProgramKey, name, {platform::kRegSz, text + '\0'});
}

}  // namespace wayland
