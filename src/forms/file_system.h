// What the drive, folder and file lists read of the file system, from a backend.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace forms {

// A place the drive list offers: a drive on Windows; the home folder, the root folder and
// the mounted volumes elsewhere.
struct Volume {
    std::string root;  // an absolute folder
    std::string name;  // what the drive list holds for it, never a path
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The volumes a user picks from, the usual one first; never empty.
    virtual std::vector<Volume> volumes() = 0;
    // The process's current folder.
    virtual std::string currentFolder() = 0;
    // The names of the folders or of the ordinary files in a folder, sorted as the user
    // reads them; nothing when the folder cannot be read.
    virtual std::optional<std::vector<std::string>> folders(const std::string& path) = 0;
    virtual std::optional<std::vector<std::string>> files(const std::string& path) = 0;
};

}  // namespace forms
