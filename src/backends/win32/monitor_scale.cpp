#include "backends/win32/monitor_scale.h"

#include <algorithm>

namespace win32 {

namespace {

// The newer calls are looked up at run time: the program also runs on a Windows that lacks
// them, and mingw-w64's import libraries do not all have them.
using DpiForWindow = UINT(WINAPI*)(HWND);
// shcore's GetDpiForMonitor; 0 is MDT_EFFECTIVE_DPI, the DPI the user's scale setting gives.
using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int kEffectiveDpi = 0;

DpiForWindow dpiForWindow() {
    static const auto call =
        reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return call;
}

DpiForMonitor dpiForMonitor() {
    static const auto call = [] {
        // Loaded once for the process and never freed: the call is kept.
        HMODULE shcore = LoadLibraryW(L"shcore.dll");
        return shcore ? reinterpret_cast<DpiForMonitor>(reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                      : nullptr;
    }();
    return call;
}

UINT screenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return static_cast<UINT>(std::max(dpi, 0));
}

}  // namespace

int32_t scaleForDpi(UINT dpi) { return std::max<int32_t>(1, static_cast<int32_t>((dpi + 48) / 96)); }

int32_t monitorScale(HMONITOR monitor) {
    UINT x = 0, y = 0;
    if (const DpiForMonitor call = dpiForMonitor(); call && monitor && SUCCEEDED(call(monitor, kEffectiveDpi, &x, &y)))
        return scaleForDpi(x);
    return scaleForDpi(screenDpi());
}

int32_t windowScale(HWND window) {
    if (const DpiForWindow call = dpiForWindow()) {
        if (const UINT dpi = call(window)) return scaleForDpi(dpi);
    }
    return monitorScale(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

}  // namespace win32
