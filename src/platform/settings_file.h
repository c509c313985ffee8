// The settings store on a POSIX file system: one file in the registry's export format.
// Each call, or each batch of calls, reads the file anew, so several instances of the
// program can share it, and every write, or every batch's writes, replaces it whole and
// atomically: after a crash or a power loss the file holds either the settings before the
// write or those after it.
//
// Only a regular file of at most kMaxSettingsBytes is read. A link to one is followed, and a
// write replaces the file it leads to, so the link stays.
// A larger file is set aside as a damaged one is; anything else in its place (a folder, a
// FIFO, a device) is left as it is, read as empty, and the settings are not saved.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/reg_file.h"
#include "platform/settings_store.h"

namespace platform {

// Where the settings live: ${XDG_CONFIG_HOME:-$HOME/.config}/lentix/settings.reg.
std::string defaultSettingsPath();

// Where the palettes live: ${XDG_DATA_HOME:-$HOME/.local/share}/lentix/palettes.
std::string defaultPalettesFolder();

// The program writes a few KB; the cap keeps a file that is no settings file from filling
// the memory.
constexpr size_t kMaxSettingsBytes = size_t{1} << 20;

class SettingsFile : public SettingsStore {
public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    std::optional<StoredValue> query(uint32_t root, std::string_view keyPath, std::string_view name) override;
    void set(uint32_t root, std::string_view keyPath, std::string_view name, const StoredValue& value) override;
    // A batch reads the file at its first query and keeps it until it ends; its writes wait
    // for commit(), which reads the file again under the lock, so that another instance's
    // writes made meanwhile are kept, and replaces it once.
    void begin() override;
    void commit() override;
    void rollback() override;
    std::optional<SetAside> takeSetAside() override { return std::exchange(setAside_, std::nullopt); }

private:
    struct Write {
        std::string key;
        std::string name;
        StoredValue value;
    };
    struct Batch {
        bool read;                    // the file was read
        std::optional<RegFile> file;  // nothing when it is left as it is
        std::vector<Write> writes;
    };

    // The settings in the file (none when there is no file yet), or nothing when the file
    // must be left as it is.
    std::optional<RegFile> load(bool writersLockedOut);
    void write(const std::vector<Write>& writes);
    // Says on the standard error why the file is left as it is, once per run for each reason.
    void tellLeftAsIs(const std::string& why);

    std::string path_;
    std::optional<Batch> batch_;
    std::vector<std::string> told_;
    std::optional<SetAside> setAside_;
};

}  // namespace platform
