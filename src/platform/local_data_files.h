// The user's data files on the local file system, through std::filesystem, for every desktop.
#pragma once

#include <string>

#include "platform/data_files.h"

namespace platform {

class LocalDataFiles : public DataFiles {
public:
    explicit LocalDataFiles(std::string palettesFolder) : palettesFolder_(std::move(palettesFolder)) {}

    std::string palettesFolder() override { return palettesFolder_; }
    FolderList list(const std::string& folder) override;
    FileRead read(const std::string& path, size_t limit) override;
    std::optional<FileStamp> stamp(const std::string& path) override;
    FileWrite replace(const std::string& path, const std::string& bytes) override;
    FileFailure rename(const std::string& from, const std::string& to) override;
    FileFailure remove(const std::string& path) override;

protected:
    std::string palettesFolder_;
};

}  // namespace platform
