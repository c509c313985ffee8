#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "forms/path_text.h"

namespace fs = std::filesystem;

namespace platform {

std::string joinPath(const std::string& folder, const std::string& name) { return folder + kSeparator + name; }

bool Files::isOrdinaryFile(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(forms::pathOf(path), ec) && !ec;
}

bool Files::isFolder(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_directory(forms::pathOf(path), ec) && !ec;
}

std::optional<std::string> Files::read(const std::string& path, size_t limit) const {
    if (!isOrdinaryFile(path)) return std::nullopt;
    // A path, not the string: the string would open the file through the 8-bit calls on Windows.
    std::ifstream in(forms::pathOf(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
        if (bytes.size() > limit) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::write(const std::string& path, const std::string& bytes) const {
    const auto reason = [] { return std::generic_category().message(errno); };
    errno = 0;
    std::ofstream out(forms::pathOf(path), std::ios::binary | std::ios::trunc);
    if (!out) return errno ? reason() : "The file cannot be made";
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return errno ? reason() : "The file cannot be written";
    return std::nullopt;
}

#ifndef _WIN32
namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The one entry of `folder` named `name` up to letter case, or nothing.
std::optional<std::string> uniqueMatch(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    std::optional<std::string> found;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!sameIgnoringCase(entry, name)) continue;
        if (found) return std::nullopt;
        found = entry;
    }
    return found;
}

}  // namespace
#endif

std::string Files::resolve(const std::string& path) const {
#ifdef _WIN32
    return path;
#else
    std::string written = path;
    std::replace(written.begin(), written.end(), '\\', '/');
    std::error_code ec;
    if (fs::exists(fs::path(written), ec)) return written;

    // Walk the components, fixing the case of each one that does not exist as written.
    fs::path result;
    for (const fs::path& part : fs::path(written)) {
        const fs::path next = result / part;
        if (part == "/" || fs::exists(next, ec)) {
            result = next;
            continue;
        }
        const auto match = uniqueMatch(result, part.string());
        if (!match) return written;
        result /= *match;
    }
    return result.string();
#endif
}

}  // namespace platform
