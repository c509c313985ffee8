// window_probe.exe TITLE [dpi-changed DPI X Y W H | close]: what Windows itself says of the
// program's windows, for the desktop walks under Wine, where no window manager shows it:
// one line "x y width height exstyle" for each shown top-level window titled exactly TITLE,
// the extended style in hexadecimal.
// dpi-changed sends those windows the system's word that their monitor's DPI is now DPI,
// with the suggested rectangle (X, Y, W, H), as Windows does when a window moves onto a
// monitor of another DPI; close sends them WM_CLOSE, as a taskbar's close does.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Search {
    std::wstring title;
    int argc = 0;
    char** argv = nullptr;
    int found = 0;
};

// Wine passes a message's pointer to another process as it is, so the rectangle is written
// into the window's own process, where the pointer leads.
bool sendDpiChanged(HWND window, UINT dpi, const RECT& suggested) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return false;
    void* there = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    bool sent = false;
    if (there && WriteProcessMemory(process, there, &suggested, sizeof suggested, nullptr)) {
        DWORD_PTR result = 0;
        sent = SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(there),
                                   SMTO_ABORTIFHUNG, 10000, &result) != 0;
    }
    if (there) VirtualFreeEx(process, there, 0, MEM_RELEASE);
    CloseHandle(process);
    return sent;
}

BOOL CALLBACK visit(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 255);
    if (!IsWindowVisible(window) || search.title != text) return TRUE;
    ++search.found;
    const std::string command = search.argc > 2 ? search.argv[2] : "";
    if (command == "dpi-changed" && search.argc == 8) {
        const auto number = [&search](int i) { return std::atol(search.argv[i]); };
        const RECT suggested{number(4), number(5), number(4) + number(6), number(5) + number(7)};
        if (!sendDpiChanged(window, static_cast<UINT>(number(3)), suggested)) std::fprintf(stderr, "not sent\n");
        return TRUE;
    }
    if (command == "close") {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return TRUE;
    }
    RECT r{};
    GetWindowRect(window, &r);
    const auto style = static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    std::printf("%ld %ld %ld %ld 0x%08lx\n", r.left, r.top, r.right - r.left, r.bottom - r.top, style);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 8 && std::string(argv[2]) == "dpi-changed") && !(argc == 3 && std::string(argv[2]) == "close")) {
        std::fprintf(stderr, "usage: window_probe.exe TITLE [dpi-changed DPI X Y W H | close]\n");
        return 2;
    }
    Search search;
    search.argc = argc;
    search.argv = argv;
    const int n = MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, nullptr, 0);
    search.title.resize(static_cast<size_t>(n));
    MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, search.title.data(), n);
    search.title.resize(static_cast<size_t>(n - 1));
    EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    return 0;
}
