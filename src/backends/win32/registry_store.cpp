#include "backends/win32/registry_store.h"

namespace win32 {

std::optional<platform::StoredValue> RegistryStore::query(uint32_t, std::string_view, std::string_view) {
    return std::nullopt;
}
void RegistryStore::set(uint32_t, std::string_view, std::string_view, const platform::StoredValue&) {}

}  // namespace win32
