#include "backends/win32/registry_store.h"

#include <windows.h>

#include <algorithm>

#include "backends/win32/win32_text.h"

namespace win32 {

namespace {

// The roots are handles whose 32-bit values are negative (HKEY_CURRENT_USER is
// 0x80000001): a 64-bit handle holds them sign-extended.
HKEY rootKey(uint32_t root) {
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<int32_t>(root))));
}

// A text value's UTF-16 bytes as UTF-8, its NULs kept; an odd last byte is no character.
std::string textOfBytes(const std::string& bytes) {
    std::wstring text(bytes.size() / 2, L'\0');
    std::copy_n(bytes.data(), text.size() * 2, reinterpret_cast<char*>(text.data()));
    return utf8(text);
}

std::string bytesOfText(const std::string& utf8Text) {
    const std::wstring text = wide(utf8Text);
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

}  // namespace

std::optional<platform::StoredValue> RegistryStore::query(uint32_t root, std::string_view keyPath, std::string_view name) {
    HKEY key = nullptr;
    RegOpenKeyW(rootKey(root), wide(keyPath).c_str(), &key);
    const std::wstring valueName = wide(name);
    DWORD type = 0, size = 0;
    // A key that did not open leaves the handle null, and the queries fail on it.
    RegQueryValueExW(key, valueName.c_str(), nullptr, &type, nullptr, &size);
    std::optional<platform::StoredValue> value;
    if (type != 0) {
        std::string data(size, ' ');
        if (RegQueryValueExW(key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) ==
            ERROR_SUCCESS) {
            data.resize(size);
            value = platform::StoredValue{type, type == REG_SZ ? textOfBytes(data) : data};
        }
    }
    if (key) RegCloseKey(key);
    return value;
}

void RegistryStore::set(uint32_t root, std::string_view keyPath, std::string_view name, const platform::StoredValue& value) {
    HKEY key = nullptr;
    if (RegCreateKeyW(rootKey(root), wide(keyPath).c_str(), &key) != ERROR_SUCCESS) return;
    const std::string data = value.type == REG_SZ ? bytesOfText(value.data) : value.data;
    RegSetValueExW(key, wide(name).c_str(), 0, value.type, reinterpret_cast<const BYTE*>(data.data()),
                   static_cast<DWORD>(data.size()));
    RegCloseKey(key);
}

}  // namespace win32
