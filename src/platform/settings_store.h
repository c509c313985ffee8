// The settings the program keeps from one run to the next, in the Windows registry's model:
// keys under a root, each holding named values of a type. On Windows this is the registry;
// elsewhere a file in the registry's export format backs it (settings_file.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Registry roots and value types as the Windows registry numbers them.
constexpr uint32_t kCurrentUser = 0x80000001;  // HKEY_CURRENT_USER
// The key below kCurrentUser that holds the program's own values; its skins' are in "\\Skins" below it.
inline constexpr const char* kProgramKey = "Software\\Orvek Software\\Lentix";
constexpr uint32_t kRegSz = 1;                 // REG_SZ

// A stored value: its registry type and its bytes as the registry holds them
// (for REG_SZ the text's bytes, normally with a terminating NUL).
struct StoredValue {
    uint32_t type = 0;
    std::string data;
    bool operator==(const StoredValue&) const = default;
};

// A damaged store that was moved out of the way, so that the program could start afresh.
struct SetAside {
    std::string path;     // where the store was
    std::string damage;   // what was wrong with it, as it follows the path in a sentence
    std::string movedTo;  // where it is kept now
    bool operator==(const SetAside&) const = default;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Nothing when the key or the value does not exist or cannot be read.
    // keyPath uses backslashes ("Software\\Orvek Software\\Lentix"); key and value names
    // compare without regard to ASCII letter case, as in the registry.
    virtual std::optional<StoredValue> query(uint32_t root, std::string_view keyPath, std::string_view name) = 0;
    // Creates the key (and any keys above it) and sets the value. A failure leaves the
    // stored value as it was and is reported by no result.
    virtual void set(uint32_t root, std::string_view keyPath, std::string_view name, const StoredValue& value) = 0;

    // A batch: the calls from begin() to commit() read the store once, as it was then, with
    // their own writes seen, and those writes land together at commit(), all or none.
    // rollback() drops them. A store whose writes cannot be grouped keeps these no-ops and
    // writes each value as it comes.
    virtual void begin() {}
    virtual void commit() {}
    virtual void rollback() {}

    // The damaged store set aside since the last call, once. A store that cannot be damaged
    // (the registry) never has one.
    virtual std::optional<SetAside> takeSetAside() { return std::nullopt; }
};

// Brackets the calls made while it lives as one batch of the store; a batch left without
// commit(), by an exception, writes nothing.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsStore& store) : store_(store) { store_.begin(); }
    ~SettingsBatch() {
        if (open_) store_.rollback();
    }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
    void commit() {
        open_ = false;
        store_.commit();
    }

private:
    SettingsStore& store_;
    bool open_ = true;
};

}  // namespace platform
