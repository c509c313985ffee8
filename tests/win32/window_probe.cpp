// window_probe.exe TITLE: what Windows itself says of the program's windows, for the desktop
// walk under Wine, where no window manager shows it: one line "x y width height exstyle" for
// each shown top-level window titled exactly TITLE, the extended style in hexadecimal.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    std::wstring title;
    int found = 0;
};

BOOL CALLBACK visit(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 255);
    if (!IsWindowVisible(window) || search.title != text) return TRUE;
    RECT r{};
    GetWindowRect(window, &r);
    const auto style = static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    std::printf("%ld %ld %ld %ld 0x%08lx\n", r.left, r.top, r.right - r.left, r.bottom - r.top, style);
    ++search.found;
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_probe.exe TITLE\n");
        return 2;
    }
    Search search;
    const int n = MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, nullptr, 0);
    search.title.resize(static_cast<size_t>(n));
    MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, search.title.data(), n);
    search.title.resize(static_cast<size_t>(n - 1));
    EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    return 0;
}
