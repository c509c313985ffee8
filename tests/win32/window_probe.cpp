// window_probe.exe TITLE [dpi-changed DPI X Y W H | close | text | press LABEL]: what Windows
// itself says of the program's windows, for the desktop walks under Wine, where no window
// manager shows it: one line "x y width height exstyle" for each shown top-level window
// titled exactly TITLE, the extended style in hexadecimal.
// dpi-changed sends those windows the system's word that their monitor's DPI is now DPI,
// with the suggested rectangle (X, Y, W, H), as Windows does when a window moves onto a
// monitor of another DPI; close sends them WM_CLOSE, as a taskbar's close does.
// text prints the text of each shown control in them, one line each (a message box's words,
// a wizard page's); press clicks their shown button whose text is LABEL, its "&" left out.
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
    bool pressed = false;
};

std::wstring wideOf(const char* text) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), n);
    wide.resize(static_cast<size_t>(n - 1));
    return wide;
}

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

// A control's text, asked of its own process.
std::wstring textOf(HWND window) {
    wchar_t text[4096] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &length);
    return text;
}

std::string utf8(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), n, nullptr, nullptr);
    bytes.resize(static_cast<size_t>(n - 1));
    return bytes;
}

struct Press {
    std::wstring label;
    bool pressed = false;
};

BOOL CALLBACK printText(HWND control, LPARAM) {
    if (IsWindowVisible(control)) std::printf("%s\n", utf8(textOf(control)).c_str());
    return TRUE;
}

BOOL CALLBACK pressButton(HWND control, LPARAM parameter) {
    auto& press = *reinterpret_cast<Press*>(parameter);
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, 31);
    std::wstring text = textOf(control);
    std::erase(text, L'&');
    if (press.pressed || !IsWindowVisible(control) || !IsWindowEnabled(control) || std::wstring(kind) != L"Button" ||
        text != press.label)
        return TRUE;
    // Posted: a click that opens a modal box would hold a sent message until the box closes.
    PostMessageW(control, BM_CLICK, 0, 0);
    press.pressed = true;
    return FALSE;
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
    if (command == "text") {
        EnumChildWindows(window, printText, 0);
        return TRUE;
    }
    if (command == "press" && search.argc == 4) {
        Press press{wideOf(search.argv[3])};
        EnumChildWindows(window, pressButton, reinterpret_cast<LPARAM>(&press));
        if (press.pressed) search.pressed = true;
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
    const std::string command = argc > 2 ? argv[2] : "";
    const bool known = argc == 2 || (argc == 8 && command == "dpi-changed") ||
                       (argc == 3 && (command == "close" || command == "text")) || (argc == 4 && command == "press");
    if (!known) {
        std::fprintf(stderr, "usage: window_probe.exe TITLE [dpi-changed DPI X Y W H | close | text | press LABEL]\n");
        return 2;
    }
    Search search;
    search.argc = argc;
    search.argv = argv;
    search.title = wideOf(argv[1]);
    EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    // A button not there yet is waited for by the caller.
    return command == "press" && !search.pressed ? 1 : 0;
}
