#include "backends/win32/drive_file_system.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cwchar>

#include "backends/win32/win32_text.h"

namespace win32 {

namespace {

// The label of the volume in the drive, or nothing for a removable drive and a drive
// without a medium.
std::string volumeLabel(const std::wstring& root) {
    if (GetDriveTypeW(root.c_str()) == DRIVE_REMOVABLE) return {};
    // An empty drive answers with an error, never with a dialog asking for a disk.
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    wchar_t label[MAX_PATH + 1] = {};
    const BOOL ok = GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0);
    SetErrorMode(oldMode);
    return ok ? utf8(label) : std::string();
}

bool lessForReading(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_LESS_THAN;
}

// The entries of one kind, without "." and "..", and without the hidden ones.
std::optional<std::vector<std::string>> entries(const std::string& path, bool folders) {
    std::wstring pattern = wide(path);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    std::vector<std::wstring> names;
    if (search == INVALID_HANDLE_VALUE) {
        // A drive's empty root has not even "." and "..".
        if (GetLastError() != ERROR_FILE_NOT_FOUND) return std::nullopt;
        return std::vector<std::string>();
    }
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L".." || (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN)) continue;
        if (((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == folders) names.emplace_back(name);
    } while (FindNextFileW(search, &found));
    const bool complete = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(search);
    if (!complete) return std::nullopt;
    std::sort(names.begin(), names.end(), lessForReading);
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const std::wstring& n : names) out.push_back(utf8(n));
    return out;
}

}  // namespace

std::string driveName(std::string_view root, std::string_view label) {
    std::string name{static_cast<char>(std::tolower(static_cast<unsigned char>(root.front()))), ':'};
    if (!label.empty()) name += " [" + std::string(label) + "]";
    return name;
}

std::vector<forms::Volume> DriveFileSystem::volumes() {
    constexpr DWORD kSize = 26 * 4 + 1;
    wchar_t roots[kSize] = {};
    const DWORD n = GetLogicalDriveStringsW(kSize, roots);
    std::vector<forms::Volume> drives;
    for (const wchar_t* root = roots; n <= kSize && *root; root += std::wcslen(root) + 1) {
        const std::string text = utf8(root);
        drives.push_back({text, driveName(text, volumeLabel(root))});
    }
    // The system has a drive, or it would not run this; but a list must never be empty.
    if (drives.empty()) drives.push_back({"C:\\", "c:"});
    return drives;
}

std::string DriveFileSystem::currentFolder() {
    const DWORD n = GetCurrentDirectoryW(0, nullptr);
    std::wstring here(n, L'\0');
    const DWORD got = GetCurrentDirectoryW(n, here.data());
    if (got == 0 || got >= n) return "C:\\";
    here.resize(got);
    return utf8(here);
}

std::optional<std::vector<std::string>> DriveFileSystem::folders(const std::string& path) { return entries(path, true); }

std::optional<std::vector<std::string>> DriveFileSystem::files(const std::string& path) { return entries(path, false); }

}  // namespace win32
