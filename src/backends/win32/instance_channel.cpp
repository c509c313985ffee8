#include "backends/win32/instance_channel.h"

#include <optional>

namespace win32 {

namespace {

constexpr wchar_t kMutexName[] = L"Local\\Lentix";
constexpr wchar_t kWindowTitle[] = L"Lentix.Instance";
// Marks the copied data as a line of this program's, whatever else sends the window data.
constexpr ULONG_PTR kLineTag = 0x4C4E5458;  // "LNTX"
// Long enough for a busy instance to come round to its message loop; a hung one is told so.
constexpr DWORD kAnswerMilliseconds = 5000;
// Long enough for the settings to be written; an installer waits for this.
constexpr DWORD kEndMilliseconds = 10000;
// Posted to the window to do the requests answered meanwhile.
constexpr UINT kDoRequests = WM_APP + 0x60;

// Sends the window one line: its answer, or none by `deadline`.
std::optional<bool> send(HWND window, const std::string& line, ULONGLONG deadline) {
    COPYDATASTRUCT data{kLineTag, static_cast<DWORD>(line.size()), const_cast<char*>(line.data())};
    const ULONGLONG now = GetTickCount64();
    const UINT wait = now < deadline ? static_cast<UINT>(deadline - now) : 1;
    DWORD_PTR answer = FALSE;
    if (!SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, wait, &answer))
        return std::nullopt;
    return answer != FALSE;
}

// What taskkill without /f does: every top-level window of the process is asked to close.
void askWindowsToClose(DWORD processId) {
    EnumWindows(
        [](HWND window, LPARAM id) -> BOOL {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == static_cast<DWORD>(id)) PostMessageW(window, WM_CLOSE, 0, 0);
            return TRUE;
        },
        static_cast<LPARAM>(processId));
}

}  // namespace

InstanceChannel::InstanceChannel() {
    mutex_ = CreateMutexW(nullptr, FALSE, kMutexName);
    anotherRuns_ = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

InstanceChannel::~InstanceChannel() {
    if (mutex_) CloseHandle(mutex_);
}

HWND InstanceChannel::findRunning() const {
    const ULONGLONG deadline = GetTickCount64() + kAnswerMilliseconds;
    // The running instance makes the mutex a moment before its window.
    HWND window = HiddenWindow::find(kWindowTitle);
    while (!window && GetTickCount64() < deadline) {
        Sleep(50);
        window = HiddenWindow::find(kWindowTitle);
    }
    return window;
}

int InstanceChannel::ask(const std::string& line) const {
    const ULONGLONG deadline = GetTickCount64() + kAnswerMilliseconds;
    const HWND window = findRunning();
    if (window && send(window, line, deadline).value_or(false)) return 0;
    MessageBoxW(nullptr, L"Lentix is running already but does not answer. End it, or wait for it and start again.",
                L"Lentix", MB_OK | MB_ICONWARNING);
    return 1;
}

bool InstanceChannel::endRunning(const std::string& line) const {
    if (!anotherRuns_) return true;
    const HWND window = findRunning();
    DWORD processId = 0;
    if (window) GetWindowThreadProcessId(window, &processId);
    HANDLE process = processId ? OpenProcess(SYNCHRONIZE, FALSE, processId) : nullptr;
    if (!process) return false;
    // The end of its process is the answer: the instance ends after it has answered the line.
    // One that refuses the line is of a version from before it, and ends at a close request
    // as well.
    const ULONGLONG deadline = GetTickCount64() + kAnswerMilliseconds;
    if (send(window, line, deadline) == false) askWindowsToClose(processId);
    const bool ended = WaitForSingleObject(process, kEndMilliseconds) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

void InstanceChannel::listen(Knows knows, Act act) {
    knows_ = std::move(knows);
    act_ = std::move(act);
    // Top-level, though never shown: FindWindowW finds no message-only window.
    window_.emplace(
        HiddenWindow::Reach::Desktop,
        [this](UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (message == kDoRequests) {
                requests_.run(act_);
                return 0;
            }
            if (message != WM_COPYDATA) return std::nullopt;
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (data->dwData != kLineTag || (!data->lpData && data->cbData)) return FALSE;
            const std::string line = data->cbData ? std::string(static_cast<const char*>(data->lpData), data->cbData) : "";
            if (!knows_(line)) return FALSE;
            // The sender waits in SendMessage until this returns: what the line asks, which
            // may open a box, comes after.
            if (requests_.add(line) && PostMessageW(window_->hwnd(), kDoRequests, 0, 0)) requests_.posted();
            return TRUE;
        },
        kWindowTitle);
}

}  // namespace win32
