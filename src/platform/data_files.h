// The files the program keeps for the user (the palettes): where they live, and reading,
// replacing, renaming and removing them so that a failure or a crash loses none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A file's modification time and size, in which another program's change of it shows.
struct FileStamp {
    int64_t modified = 0;  // in the file system's own ticks
    uint64_t size = 0;
    bool operator==(const FileStamp&) const = default;
};

// What reading a file came to.
struct FileRead {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Missing;
    std::string bytes;  // the whole file, when read
    FileStamp stamp;    // when read
    std::string error;  // why it failed, when Failed
};

// The names in a folder.
struct FolderList {
    std::vector<std::string> names;  // empty for a folder that is not there yet
    std::string error;               // why the folder could not be read; empty when it was
};

// What writing a file came to: the stamp of the file written, or why it was not.
struct FileWrite {
    std::optional<FileStamp> stamp;
    std::string error;
};

// Why a change was not made; nothing when it was.
using FileFailure = std::optional<std::string>;

class DataFiles {
public:
    virtual ~DataFiles() = default;
    // The folder of the palettes, ${XDG_DATA_HOME:-~/.local/share}/lentix/palettes on Linux
    // and %APPDATA%\Lentix\Palettes on Windows; made by the first write. Empty when the
    // desktop names no folder for the user's data.
    virtual std::string palettesFolder() = 0;
    // The names of the ordinary files in the folder, links to them included.
    virtual FolderList list(const std::string& folder) = 0;
    // Reads an ordinary file of at most `limit` bytes, never waiting on what it opens.
    virtual FileRead read(const std::string& path, size_t limit) = 0;
    // The file's stamp, or nothing when there is no file.
    virtual std::optional<FileStamp> stamp(const std::string& path) = 0;
    // Puts `bytes` in place of the file, making its folder if need be: the new file is whole
    // on disk before it takes the name, so the name holds the old file or the new one, and a
    // failure leaves the old one. A link is followed, and stays.
    virtual FileWrite replace(const std::string& path, const std::string& bytes) = 0;
    // Gives the file a new name in its folder; refused when another file has that name.
    virtual FileFailure rename(const std::string& from, const std::string& to) = 0;
    virtual FileFailure remove(const std::string& path) = 0;
};

}  // namespace platform
