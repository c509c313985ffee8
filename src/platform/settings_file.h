// The settings store on a POSIX file system: one file in the registry's export format.
// Every call reads the file anew, so several instances of the program can share it, and
// every write replaces it whole and atomically: after a crash or a power loss the file
// holds either the settings before the write or those after it.
#pragma once

#include <string>
#include <utility>

#include "platform/settings_store.h"

namespace platform {

// Where the settings live: ${XDG_CONFIG_HOME:-$HOME/.config}/lentix/settings.reg.
std::string defaultSettingsPath();

class SettingsFile : public SettingsStore {
public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    std::optional<StoredValue> query(uint32_t root, std::string_view keyPath, std::string_view name) override;
    void set(uint32_t root, std::string_view keyPath, std::string_view name, const StoredValue& value) override;

private:
    std::string path_;
};

}  // namespace platform
