#include "backends/sim/sim_settings.h"

#include <algorithm>

namespace sim {

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return out;
}
}  // namespace

std::optional<platform::StoredValue> Settings::query(uint32_t root, std::string_view keyPath, std::string_view name) {
    const auto it = values_.find({root, lower(keyPath), lower(name)});
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void Settings::set(uint32_t root, std::string_view keyPath, std::string_view name, const platform::StoredValue& value) {
    values_[{root, lower(keyPath), lower(name)}] = value;
}

}  // namespace sim
