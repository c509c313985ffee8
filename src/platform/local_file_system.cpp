#include "platform/local_file_system.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "forms/path_text.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// The mount table writes blanks, tabs, newlines and backslashes as three octal digits.
std::string unescapeMount(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1, field.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool lessForReading(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// The entries of one kind, without the hidden ones a file manager leaves out too.
std::optional<std::vector<std::string>> entries(const std::string& path, bool folders) {
    std::error_code error;
    fs::directory_iterator it(forms::pathOf(path), fs::directory_options::skip_permission_denied, error);
    if (error) return std::nullopt;
    std::vector<std::string> names;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) return std::nullopt;
        const std::string name = it->path().filename().string();
        if (name.starts_with('.')) continue;
        std::error_code typeError;
        if ((folders ? it->is_directory(typeError) : it->is_regular_file(typeError)) && !typeError)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), lessForReading);
    return names;
}

}  // namespace

std::vector<forms::Volume> volumesOf(std::string_view home, std::string_view mounts) {
    std::vector<forms::Volume> volumes;
    const auto add = [&volumes](std::string root, std::string name) {
        for (const forms::Volume& v : volumes)
            if (v.root == root) return;
        std::string unique = name;
        for (int n = 2; std::any_of(volumes.begin(), volumes.end(), [&](const forms::Volume& v) { return v.name == unique; }); ++n)
            unique = name + " (" + std::to_string(n) + ")";
        volumes.push_back({std::move(root), std::move(unique)});
    };
    fs::path homeFolder = fs::path(home).lexically_normal();
    if (homeFolder.has_relative_path() && !homeFolder.has_filename()) homeFolder = homeFolder.parent_path();
    if (homeFolder.has_relative_path()) add(homeFolder.string(), "Home");
    add("/", "File System");
    std::istringstream lines{std::string(mounts)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string device, point;
        if (!(fields >> device >> point)) continue;
        point = unescapeMount(point);
        // Where the desktop mounts what the user plugs in (/media/NAME, /media/USER/NAME,
        // /run/media/USER/NAME) or the administrator mounts by hand (/mnt/NAME); mounts
        // nested deeper belong to some program.
        struct Place {
            std::string_view under;
            size_t minDepth, maxDepth;
        };
        for (const Place place : {Place{"/media/", 1, 2}, Place{"/run/media/", 2, 2}, Place{"/mnt/", 1, 1}}) {
            if (!point.starts_with(place.under)) continue;
            const fs::path below = fs::path(point.substr(place.under.size())).lexically_normal();
            const auto depth = static_cast<size_t>(std::distance(below.begin(), below.end()));
            if (below.empty() || depth < place.minDepth || depth > place.maxDepth) break;
            add(point, below.filename().string());
            break;
        }
    }
    return volumes;
}

std::vector<forms::Volume> LocalFileSystem::volumes() {
    std::ifstream table("/proc/self/mounts");
    const std::string mounts{std::istreambuf_iterator<char>(table), std::istreambuf_iterator<char>()};
    const char* home = std::getenv("HOME");
    return volumesOf(home ? home : "", mounts);
}

std::string LocalFileSystem::currentFolder() {
    std::error_code error;
    const fs::path here = fs::current_path(error);
    return error ? std::string("/") : here.string();
}

std::optional<std::vector<std::string>> LocalFileSystem::folders(const std::string& path) { return entries(path, true); }

std::optional<std::vector<std::string>> LocalFileSystem::files(const std::string& path) { return entries(path, false); }

}  // namespace platform
