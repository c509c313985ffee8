// Prints the Unicode text on the Windows clipboard as UTF-8; exits with 1 when it holds none.
// With "picture FOLDER", writes the picture on it instead: its CF_DIB as FOLDER\clip.bmp and
// its registered "PNG" format as FOLDER\clip.png; exits with 1 when either is missing.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The bytes of one clipboard format, or nothing found.
bool formatBytes(UINT format, std::string& bytes) {
    HANDLE data = GetClipboardData(format);
    if (!data) return false;
    const auto* p = static_cast<const char*>(GlobalLock(data));
    if (!p) return false;
    bytes.assign(p, GlobalSize(data));
    GlobalUnlock(data);
    return true;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

int picture(const std::string& folder) {
    std::string dib, png;
    const bool found = formatBytes(CF_DIB, dib) && formatBytes(RegisterClipboardFormatW(L"PNG"), png) && dib.size() >= 40;
    CloseClipboard();
    if (!found) return 1;
    // A bitmap file is the DIB after a file header that says where its pixels start.
    const auto u32 = [&dib](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(dib[at])) | static_cast<uint8_t>(dib[at + 1]) << 8 |
               static_cast<uint8_t>(dib[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(dib[at + 3])) << 24;
    };
    std::string header = "BM";
    const auto put = [&header](uint32_t v) {
        for (int i = 0; i < 4; ++i) header += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(static_cast<uint32_t>(14 + dib.size()));
    put(0);
    put(14 + u32(0));
    return writeFile(folder + "\\clip.bmp", header + dib) && writeFile(folder + "\\clip.png", png) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!OpenClipboard(nullptr)) return 1;
    if (argc == 3 && std::string(argv[1]) == "picture") return picture(argv[2]);
    std::string text;
    bool found = false;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
            text.resize(n > 0 ? n - 1 : 0);
            if (n > 1) WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), n, nullptr, nullptr);
            found = true;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (!found) return 1;
    std::fputs(text.c_str(), stdout);
    return 0;
}
