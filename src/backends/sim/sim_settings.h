// The simulated settings store: typed values in memory, which tests put in and read back
// through the store's own interface.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/settings_store.h"

namespace sim {

class Settings : public platform::SettingsStore {
public:
    std::optional<platform::StoredValue> query(uint32_t root, std::string_view keyPath, std::string_view name) override;
    void set(uint32_t root, std::string_view keyPath, std::string_view name, const platform::StoredValue& value) override;
    // How many values are stored, in every key.
    size_t size() const { return values_.size(); }

private:
    using Name = std::tuple<uint32_t, std::string, std::string>;  // names in lower case
    std::map<Name, platform::StoredValue> values_;
};

}  // namespace sim
