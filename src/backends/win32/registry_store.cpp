#include "backends/win32/registry_store.h"

#include <windows.h>

#include "backends/win32/win32_text.h"

namespace win32 {

namespace {

// The roots are handles whose 32-bit values are negative (HKEY_CURRENT_USER is
// 0x80000001): a 64-bit handle holds them sign-extended.
HKEY rootKey(uint32_t root) {
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<int32_t>(root))));
}

}  // namespace

std::optional<platform::StoredValue> RegistryStore::query(uint32_t root, std::string_view keyPath, std::string_view name) {
    HKEY key = nullptr;
    RegOpenKeyA(rootKey(root), toAnsi(keyPath).c_str(), &key);
    const std::string valueName = toAnsi(name);
    DWORD type = 0, size = 0;
    // A key that did not open leaves the handle null, and the queries fail on it.
    RegQueryValueExA(key, valueName.c_str(), nullptr, &type, nullptr, &size);
    std::optional<platform::StoredValue> value;
    if (type != 0) {
        std::string data(size, ' ');
        if (RegQueryValueExA(key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) ==
            ERROR_SUCCESS) {
            data.resize(size);
            value = platform::StoredValue{type, type == REG_SZ ? fromAnsi(data) : data};
        }
    }
    if (key) RegCloseKey(key);
    return value;
}

void RegistryStore::set(uint32_t root, std::string_view keyPath, std::string_view name, const platform::StoredValue& value) {
    HKEY key = nullptr;
    if (RegCreateKeyA(rootKey(root), toAnsi(keyPath).c_str(), &key) != ERROR_SUCCESS) return;
    const std::string data = value.type == REG_SZ ? toAnsi(value.data) : value.data;
    RegSetValueExA(key, toAnsi(name).c_str(), 0, value.type, reinterpret_cast<const BYTE*>(data.data()),
                   static_cast<DWORD>(data.size()));
    RegCloseKey(key);
}

}  // namespace win32
