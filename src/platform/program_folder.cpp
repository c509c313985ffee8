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

}  // namespace

std::string programFolderFor(const std::string& executableFolder, const std::string& installedData) {
    const fs::path executable = forms::pathOf(executableFolder);
    if (holdsSkins(executable)) return executableFolder;
    const fs::path data = executable / forms::pathOf(installedData);
    if (!holdsSkins(data)) return executableFolder;
    // The stored program folder is compared as text, so one folder must always read the same.
    std::error_code ec;
    const fs::path canonical = fs::canonical(data, ec);
    return forms::textOf(ec ? data.lexically_normal() : canonical);
}

}  // namespace platform
