#include "backends/win32/instance_channel.h"

namespace win32 {

namespace {

constexpr wchar_t kMutexName[] = L"Local\\Lentix";
constexpr wchar_t kWindowTitle[] = L"Lentix.Instance";
// Marks the copied data as a line of this program's, whatever else sends the window data.
constexpr ULONG_PTR kLineTag = 0x4C4E5458;  // "LNTX"
// Long enough for a busy instance to come round to its message loop; a hung one is told so.
constexpr DWORD kAnswerMilliseconds = 5000;

}  // namespace

InstanceChannel::InstanceChannel() {
    mutex_ = CreateMutexW(nullptr, FALSE, kMutexName);
    anotherRuns_ = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

InstanceChannel::~InstanceChannel() {
    if (mutex_) CloseHandle(mutex_);
}

int InstanceChannel::ask(const std::string& line) const {
    const ULONGLONG deadline = GetTickCount64() + kAnswerMilliseconds;
    // The running instance makes the mutex a moment before its window.
    HWND window = HiddenWindow::find(kWindowTitle);
    while (!window && GetTickCount64() < deadline) {
        Sleep(50);
        window = HiddenWindow::find(kWindowTitle);
    }
    DWORD_PTR answer = FALSE;
    if (window) {
        COPYDATASTRUCT data{kLineTag, static_cast<DWORD>(line.size()), const_cast<char*>(line.data())};
        const ULONGLONG now = GetTickCount64();
        const UINT wait = now < deadline ? static_cast<UINT>(deadline - now) : 1;
        if (!SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, wait, &answer))
            answer = FALSE;
    }
    if (answer) return 0;
    MessageBoxW(nullptr, L"Lentix is running already but does not answer. End it, or wait for it and start again.",
                L"Lentix", MB_OK | MB_ICONWARNING);
    return 1;
}

void InstanceChannel::listen(Handler handler) {
    handler_ = std::move(handler);
    // Top-level, though never shown: FindWindowW finds no message-only window.
    window_.emplace(
        HiddenWindow::Reach::Desktop,
        [this](UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (message != WM_COPYDATA) return std::nullopt;
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (data->dwData != kLineTag || (!data->lpData && data->cbData)) return FALSE;
            const std::string line = data->cbData ? std::string(static_cast<const char*>(data->lpData), data->cbData) : "";
            return handler_(line) ? TRUE : FALSE;
        },
        kWindowTitle);
}

}  // namespace win32
