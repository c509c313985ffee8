// Prints the Unicode text on the Windows clipboard as UTF-8; exits with 1 when it holds none.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    if (!OpenClipboard(nullptr)) return 1;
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
