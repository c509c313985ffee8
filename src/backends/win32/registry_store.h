// The settings in the Windows registry.
#pragma once

#include "platform/settings_store.h"

namespace win32 {

class RegistryStore final : public platform::SettingsStore {
public:
    std::optional<platform::StoredValue> query(uint32_t root, std::string_view keyPath, std::string_view name) override;
    void set(uint32_t root, std::string_view keyPath, std::string_view name, const platform::StoredValue& value) override;
};

}  // namespace win32
