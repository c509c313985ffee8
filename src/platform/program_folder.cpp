#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

#include "forms/path_text.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

bool holdsSkins(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "Skins", ec) && !ec;
}

// The folder as one text whichever way it was reached: the stored program folder is compared
// as text.
std::string folderText(const fs::path& folder) {
    std::error_code ec;
    const fs::path canonical = fs::canonical(folder, ec);
    return forms::textOf(ec ? folder.lexically_normal() : canonical);
}

}  // namespace

std::string programFolderFor(const std::string& executableFolder, const std::string& installedData) {
    const fs::path executable = forms::pathOf(executableFolder);
    if (holdsSkins(executable)) return executableFolder;
    const fs::path data = executable / forms::pathOf(installedData);
    if (!holdsSkins(data)) return executableFolder;
    return folderText(data);
}

std::string documentsFolderFor(const std::string& programFolder, const std::string& executableFolder,
                               const std::string& installedDocs) {
    if (programFolder == executableFolder) return programFolder;
    return folderText(forms::pathOf(executableFolder) / forms::pathOf(installedDocs));
}

}  // namespace platform
