// The settings in the Windows registry, through the wide calls.
//
// Implements: [x] values of any type read with their type and bytes  [x] keys created on write
//             [x] texts (REG_SZ) in UTF-16 in the registry, UTF-8 in the program: a text
//                 written by the ANSI calls reads as the same letters, and every letter
//                 round-trips, also those outside the ANSI code page
//             [ ] the other registry view of a 64-bit system (the process's own view only)
//             [ ] batches: the classic calls have no transaction, so the store keeps the
//                 interface's no-op begin() and commit() and writes each value as it comes.
//                 Each value is replaced whole, but an end in the middle of the exit's writes
//                 leaves the values written so far beside the older rest.
#pragma once

#include "platform/settings_store.h"

namespace win32 {

class RegistryStore final : public platform::SettingsStore {
public:
    // Opens and closes its key on every call, so that other programs see each write at once.
    std::optional<platform::StoredValue> query(uint32_t root, std::string_view keyPath, std::string_view name) override;
    void set(uint32_t root, std::string_view keyPath, std::string_view name, const platform::StoredValue& value) override;
};

}  // namespace win32
