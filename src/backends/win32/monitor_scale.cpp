#include "backends/win32/monitor_scale.h"

#include <algorithm>

namespace win32 {

namespace {

// The newer calls are looked up at run time: the program also runs on a Windows that lacks
// them, and mingw-w64's import libraries do not all have them.
using DpiForWindow = UINT(WINAPI*)(HWND);
using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
// shcore's GetDpiForMonitor; 0 is MDT_EFFECTIVE_DPI, the DPI the user's scale setting gives.
using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int kEffectiveDpi = 0;

template <typename Call>
Call user32(const char* name) {
    return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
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

UINT monitorDpi(HMONITOR monitor) {
    UINT x = 0, y = 0;
    if (const DpiForMonitor call = dpiForMonitor(); call && monitor && SUCCEEDED(call(monitor, kEffectiveDpi, &x, &y)))
        return x;
    return screenDpi();
}

}  // namespace

int32_t scaleForDpi(UINT dpi) { return std::max<int32_t>(1, static_cast<int32_t>((dpi + 48) / 96)); }

int32_t monitorScale(HMONITOR monitor) { return scaleForDpi(monitorDpi(monitor)); }

UINT windowDpi(HWND window) {
    static const auto call = user32<DpiForWindow>("GetDpiForWindow");
    if (call) {
        if (const UINT dpi = call(window)) return dpi;
    }
    return monitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

int32_t windowScale(HWND window) { return scaleForDpi(windowDpi(window)); }

RECT frameAround(const RECT& client, DWORD style, DWORD exStyle, UINT dpi) {
    static const auto call = user32<AdjustForDpi>("AdjustWindowRectExForDpi");
    RECT r = client;
    if (!call || !call(&r, style, FALSE, exStyle, dpi)) {
        r = client;
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
    }
    return r;
}

}  // namespace win32
