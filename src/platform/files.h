// The file system as the program sees it: ordinary files, the program's folder, and the
// lookups that let skins made on Windows load here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// The separator the program puts between a folder and a name.
#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// `folder`, the separator and `name` joined as text.
std::string joinPath(const std::string& folder, const std::string& name);

class Files {
public:
    // The program's documents (Readme.txt) lie in the program folder.
    explicit Files(std::string programFolder)
        : programFolder_(programFolder), documentsFolder_(std::move(programFolder)) {}
    Files(std::string programFolder, std::string documentsFolder)
        : programFolder_(std::move(programFolder)), documentsFolder_(std::move(documentsFolder)) {}

    // The folder that holds the running program.
    const std::string& programFolder() const { return programFolder_; }
    // The folder that holds the program's documents, Readme.txt and the licence: the program
    // folder, or the package's doc folder where an installed tree keeps them apart.
    const std::string& documentsFolder() const { return documentsFolder_; }

    // True when `path` names an ordinary file (not a folder); never fails.
    bool isOrdinaryFile(const std::string& path) const;
    // True when `path` names a folder; never fails.
    bool isFolder(const std::string& path) const;

    // The whole file, or nothing when it cannot be read or is larger than `limit` bytes.
    std::optional<std::string> read(const std::string& path, size_t limit) const;
    // Writes the bytes as the whole file, made or replaced; nothing when it was written, else
    // the system's reason ("Permission denied").
    std::optional<std::string> write(const std::string& path, const std::string& bytes) const;

    // A path written on Windows, made usable here: "\" separates folders, and a name that
    // does not exist in that exact letter case matches the one entry of its folder that
    // differs only in case. Names that match nothing, or several entries, stay as written.
    std::string resolve(const std::string& path) const;

private:
    std::string programFolder_;
    std::string documentsFolder_;
};

}  // namespace platform
