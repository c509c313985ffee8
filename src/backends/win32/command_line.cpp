/*
 * Turns the arguments into a CommandLine, and shows the text of one that asks for Tell. Parsing
 * shows nothing itself: help, version and mistakes come back as text with an exit status, which
 * tell() then delivers. It tries a redirected output first, then the console of the starting
 * program, and a message box when neither took the text. Help is built twice, wrapped for a
 * console and unwrapped for a box.
 */
#include "backends/win32/command_line.h"

#include "backends/win32/win32_text.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace win32 {

namespace {

// A new option needs its name here, a row in kOptions and a branch in readCommandLine, as none of
// the three is derived from another.
constexpr char kUsage[] = "Usage: lentix [--help] [--version] [--pick] [--quit]";

struct Option {
    const char* names;
    const char* what;
};
// These rows are not wrapped. In a console 17 characters stand before the description, so one of
// more than 62 would pass the 79 columns.
constexpr Option kOptions[] = {
    {"-h, --help", "show this help and exit"},
    {"--version", "show the version and exit"},
    {"--pick", "enter pick mode: in the running Lentix, else in a new one"},
    {"--quit", "end the running Lentix, which saves its settings first"},
};

constexpr const char* kAbout =
    "Lentix magnifies the screen around the mouse pointer and shows the colour under it: the pointer's "
    "coordinates, the colour as a swatch, as red, green and blue and as #RRGGBB, and a view from 10 % to "
    "1000 %, in a skinned window.";
constexpr const char* kMore[] = {
    "With --quit the status is 0 once no Lentix runs, and 1 when the running one did not end.",
    "On the window: drag the title strip to move it, double-click it to roll the window up, and right-click "
    "it or the notification area's icon for the menu. Minimize hides the window there; the icon brings it "
    "back where it was. The wheel zooms through the stops 10, 20, 50, 100 ... 1000 %, with Shift by 10 %; "
    "Keep Zoom keeps the zoom. A click on the swatch copies the colour and a middle click on the view holds "
    "it; on Lentix's own windows both take the colour last sampled outside. A click gives the window the "
    "keyboard: Ctrl+C copies, + and - zoom, H holds, P enters pick mode.",
    "Hotkeys: Ctrl+Alt+C copies the colour under the pointer (told in a balloon while the window is hidden), "
    "Ctrl+Alt+H holds it and Ctrl+Alt+P enters pick mode, where the arrows move the pointer by a pixel (with "
    "Shift by ten), + and - zoom, Enter, Space, C or a left click copy and leave, H holds, and Escape, "
    "another button or Ctrl+Alt+P leave. Ctrl+Alt+S copies the zoom view as a picture, which Save View... "
    "in the menu writes as a PNG file.",
    "Settings: the registry keeps the window's place, the grid, on top, the skin, the colour format, the "
    "recent colours, the zoom, CopyNotice and the hotkeys (HotkeyCopy, HotkeyHold, HotkeyPick, HotkeySnapshot, such as "
    "\"Ctrl+Alt+C\") under HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix.",
    "Skins: the built-in skin is Skins\\Rdx6g\\Rdx6g.ini beside lentix.exe; Change Skin opens another skin's "
    "INI file.",
};

// A console's 80 columns, less the last, where a line would wrap by itself.
constexpr std::size_t kConsoleWidth = 79;

// The paragraph in lines of at most `width` characters, broken between words; a box
// breaks its own lines (width 0).
std::string paragraph(std::string_view text, std::size_t width) {
    if (width == 0) return std::string(text) + "\r\n";
    std::string lines, line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The 1 is the space between. At width 79 a line of 70 characters still takes a word of 8
        // (70 + 1 + 8 = 79), while a word of 9 starts a new line. An empty line takes a word of
        // any length, so one longer than the width stands uncut on its own line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines += line + "\r\n";
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        // After the last word this is one past the text's size, which ends the loop.
        start = end + 1;
    }
    // The last line has no following word to push it out, so it is added here.
    return lines + line + "\r\n";
}

// The help in a console's columns, or for a box, whose font lines up no columns.
std::string help(bool console) {
    const std::size_t width = console ? kConsoleWidth : 0;
    std::string text = std::string(kUsage) + "\r\n\r\n" + paragraph(kAbout, width) + "\r\nOptions:\r\n";
    for (const Option& option : kOptions) {
        std::string names = option.names;
        // Pads to 14 so that the descriptions line up: "-h, --help" has 10 characters and gets 4
        // spaces. The max keeps resize from cutting a longer name.
        if (console) names.resize(std::max<std::size_t>(names.size(), 14), ' ');
        text += console ? "  " + names + " " : names + ": ";
        text += std::string(option.what) + "\r\n";
    }
    for (const char* more : kMore) text += "\r\n" + paragraph(more, width);
    return text;
}

// The box text stays empty, so a box shows the same lines as a console. Status 2 also sends the
// text to the error output in tell().
CommandLine refuse(const std::string& why) {
    return {CommandLine::Action::Tell, "lentix: " + why + "\r\n" + kUsage + "\r\nTry 'lentix --help' for more.\r\n", 2, ""};
}

// A file or a pipe that the starting program gave for the output, as cmd's "> file" does.
bool redirected(HANDLE output) {
    // A program without a console may have no standard handle at all, which GetStdHandle reports
    // as null.
    if (!output || output == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(output);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine asked;
    for (const std::string& argument : arguments) {
        // Answers at once, so what follows is not looked at, but what came before was: "--pick
        // --help" gives the help, "--pick --quit --help" is refused.
        if (argument == "--help" || argument == "-h") return {CommandLine::Action::Tell, help(true), 0, help(false)};
        if (argument == "--version") return {CommandLine::Action::Tell, "Lentix " LENTIX_VERSION "\r\n", 0, ""};
        const bool pick = argument == "--pick", quit = argument == "--quit";
        if (!pick && !quit)
            return refuse((argument.starts_with("-") ? "unknown option '" : "unexpected argument '") + argument + "'");
        const CommandLine::Action action = pick ? CommandLine::Action::Pick : CommandLine::Action::Quit;
        // Only a different action clashes; "--pick --pick" is the same as one.
        if (asked.action != CommandLine::Action::Run && asked.action != action)
            return refuse("--pick and --quit do not go together");
        asked.action = action;
    }
    return asked;
}

CommandLine readCommandLine() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> arguments;
    // Starts at 1 because the first entry is the program's name. If the splitting failed, argv is
    // null, the loop is skipped and the program simply runs.
    for (int i = 1; argv && i < argc; ++i) arguments.push_back(utf8(argv[i]));
    // One block holds the array and its strings, so a single call frees both, after the texts were
    // copied as UTF-8.
    LocalFree(argv);
    return readCommandLine(arguments);
}

int tell(const CommandLine& told) {
    const std::wstring text = wide(told.text);
    const std::wstring boxText = told.boxText.empty() ? text : wide(told.boxText);
    // A mistake goes to the error output, so "lentix --bad > file" leaves the file empty.
    HANDLE output = GetStdHandle(told.status == 0 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD written = 0;
    // A file or pipe gets the UTF-8 bytes as they are; only the console and the box need the
    // UTF-16 text.
    if (redirected(output)) {
        WriteFile(output, told.text.data(), static_cast<DWORD>(told.text.size()), &written, nullptr);
        return told.status;
    }
    // A program of the desktop has no console of its own: it borrows the one of the program
    // that started it, where the user typed the command.
    // Wine: the program has that console already, and may not attach to it again.
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != FALSE;
    // GetLastError counts only when attaching failed, and has to be read before another system
    // call can overwrite it.
    if (attached || GetLastError() == ERROR_ACCESS_DENIED) {
        // CONOUT$ names the attached console's screen even where the standard handles do not lead
        // to it.
        HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
        // The shell does not wait for a program of the desktop and may have printed its prompt
        // already, so the text begins on a fresh line.
        const std::wstring lines = L"\r\n" + text;
        const bool shown = console != INVALID_HANDLE_VALUE &&
                           WriteConsoleW(console, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
        if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
        // Lets go only of a console attached above, not of one the process already had.
        if (attached) FreeConsole();
        if (shown) return told.status;
    }
    // Reached when there was no console or writing to it failed. The call returns once the user
    // closes the box, so the exit status waits for that.
    MessageBoxW(nullptr, boxText.c_str(), L"Lentix", MB_OK | (told.status == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
    return told.status;
}

}  // namespace win32
