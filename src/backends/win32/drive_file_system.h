// The file system the dialogs' lists show on Windows: the drives as the classic drive list
// names them, and folders without the entries Explorer hides.
//
// Implements: [x] every drive, with or without a medium  [x] volume labels of fixed, network,
//                 optical and RAM drives  [x] folders and files, hidden ones left out
//             [ ] labels of removable drives (reading them would spin up a floppy)
#pragma once

#include <string_view>

#include "forms/file_system.h"

namespace win32 {

class DriveFileSystem final : public forms::FileSystem {
public:
    std::vector<forms::Volume> volumes() override;
    std::string currentFolder() override;
    std::optional<std::vector<std::string>> folders(const std::string& path) override;
    std::optional<std::vector<std::string>> files(const std::string& path) override;
};

// What the drive list holds for the drive at `root` ("C:\"): its letter in lower case and
// a colon, and the volume label in brackets when it has one: "c: [SYSTEM]".
std::string driveName(std::string_view root, std::string_view label);

}  // namespace win32
