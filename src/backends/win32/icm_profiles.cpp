/*
 * Converts a colour read from the screen at a point to sRGB, through the profile of the monitor
 * there. A desktop message only marks the kept monitors stale; the next lookup by point then reads
 * them all again. Each entry pairs a monitor's area with a transform built from its profile and
 * the system's sRGB profile, and the transform is reused while the profile's path stays the same.
 * A point without a usable transform gets no conversion.
 */
#include "backends/win32/icm_profiles.h"

#include <cstdio>
#include <span>

#include "backends/win32/win32_text.h"
#include "platform/icc_header.h"

namespace win32 {

namespace {

// Closes the file on every way out of readProfile. CreateFileW reports failure as
// INVALID_HANDLE_VALUE, not null, so that is the value left alone.
struct Handle {
    HANDLE h;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

struct ProfileHandle {
    HPROFILE p;
    ~ProfileHandle() {
        if (p) CloseColorProfile(p);
    }
};

// The file's bytes, or the reason it cannot be a profile.
std::vector<uint8_t> readProfile(const std::wstring& path, std::string& why) {
    const Handle file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    LARGE_INTEGER size{};
    if (file.h == INVALID_HANDLE_VALUE || !GetFileSizeEx(file.h, &size)) {
        why = "it cannot be read";
        return {};
    }
    // Checked before the buffer is allocated, so that a huge file costs no memory and the size
    // fits ReadFile's DWORD.
    if (size.QuadPart > static_cast<LONGLONG>(platform::kLargestColourProfile)) {
        why = "it is larger than 4 MiB";
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    if (!bytes.empty() && (!ReadFile(file.h, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) ||
                           got != bytes.size())) {
        why = "it cannot be read";
        return {};
    }
    // An empty reason means the bytes may be used, which is what transformOf tests. An empty file
    // comes here unread and is judged by the same check.
    why = platform::IccHeaderFault(bytes);
    return bytes;
}

HPROFILE openSrgb() {
    wchar_t path[MAX_PATH] = {};
    DWORD size = sizeof path;
    if (!GetStandardColorSpaceProfileW(nullptr, LCS_sRGB, path, &size)) return nullptr;
    PROFILE p{PROFILE_FILENAME, path, static_cast<DWORD>((wcslen(path) + 1) * sizeof(wchar_t))};
    return OpenColorProfileW(&p, PROFILE_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) reinterpret_cast<std::vector<MONITORINFOEXW>*>(list)->push_back(info);
    return TRUE;
}

}  // namespace

IcmProfiles::IcmProfiles()
    : listener_(HiddenWindow::Reach::Desktop, [this](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
          // Windows: a profile given to a monitor is told as a change of the settings, if at all.
          if (message == WM_DISPLAYCHANGE || message == WM_SETTINGCHANGE) stale_ = true;
          return std::nullopt;
      }) {}

// Searches the former list, which reload leaves in monitors_ until the new one is complete. A null
// transform is found again too, so a refused profile is not retried while its path stays.
std::shared_ptr<void> IcmProfiles::transformOf(const std::wstring& path) {
    // The same file as before keeps its transform, and a bad one is told only once.
    for (const Monitor& m : monitors_)
        if (m.path == path) return m.transform;
    std::string why;
    const std::vector<uint8_t> bytes = readProfile(path, why);
    HTRANSFORM t = nullptr;
    if (why.empty()) {
        PROFILE in{PROFILE_MEMBUFFER, const_cast<uint8_t*>(bytes.data()), static_cast<DWORD>(bytes.size())};
        ProfileHandle monitor{OpenColorProfileW(&in, PROFILE_READ, FILE_SHARE_READ, OPEN_EXISTING)};
        ProfileHandle srgb{openSrgb()};
        // The order gives the direction: from the monitor's colours to sRGB.
        HPROFILE both[2] = {monitor.p, srgb.p};
        DWORD intents[2] = {INTENT_RELATIVE_COLORIMETRIC, INTENT_RELATIVE_COLORIMETRIC};
        // Gamut checking is asked for here because toSrgb calls CheckColors on this transform.
        if (monitor.p && srgb.p)
            t = CreateMultiProfileTransform(both, 2, intents, 2, BEST_MODE | ENABLE_GAMUT_CHECKING, INDEX_DONT_CARE);
        if (!t) why = "the system's colour management refused it";
    }
    if (!t) {
        std::fprintf(stderr, "lentix: the colour profile %s is not used, as %s\n", utf8(path).c_str(), why.c_str());
        return nullptr;
    }
    // Shared, so that a new entry keeps the transform when reload drops the old list that also
    // holds it.
    return std::shared_ptr<void>(t, DeleteTransform{});
}

void IcmProfiles::reload() {
    // Cleared first, so that a change told during the reading marks the list stale again.
    stale_ = false;
    std::vector<MONITORINFOEXW> infos;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&infos));
    std::vector<Monitor> monitors;
    for (const MONITORINFOEXW& info : infos) {
        const RECT& r = info.rcMonitor;
        Monitor m{{r.left, r.top, r.right - r.left, r.bottom - r.top}, {}, nullptr};
        if (HDC dc = CreateDCW(L"DISPLAY", info.szDevice, nullptr, nullptr)) {
            wchar_t path[MAX_PATH] = {};
            DWORD size = MAX_PATH;
            if (GetICMProfileW(dc, &size, path)) m.path = path;
            DeleteDC(dc);
        }
        if (!m.path.empty()) m.transform = transformOf(m.path);
        monitors.push_back(std::move(m));
    }
    monitors_ = std::move(monitors);
}

HTRANSFORM IcmProfiles::transformAt(forms::Point p) {
    if (stale_) reload();
    for (const Monitor& m : monitors_)
        if (m.area.contains(p)) return static_cast<HTRANSFORM>(m.transform.get());
    return nullptr;
}

std::optional<platform::SrgbColour> IcmProfiles::toSrgb(forms::Point p, forms::Colour read) {
    HTRANSFORM t = transformAt(p);
    if (!t) return std::nullopt;
    COLOR in{}, out{};
    // Times 257 spreads 8 bits over all 16: 255 becomes 65535, and 128 becomes 32896, which
    // `narrow` brings back to 128.
    in.rgb.red = static_cast<WORD>(forms::redOf(read) * 257);
    in.rgb.green = static_cast<WORD>(forms::greenOf(read) * 257);
    in.rgb.blue = static_cast<WORD>(forms::blueOf(read) * 257);
    if (!TranslateColors(t, &in, 1, COLOR_RGB, &out, COLOR_RGB)) return std::nullopt;
    BYTE gamut = 0;
    // If the check itself fails, the colour counts as inside sRGB.
    const bool outside = CheckColors(t, &in, 1, COLOR_RGB, &gamut) && gamut != 0;
    // 16 bits a channel, rounded to 8.
    const auto narrow = [](WORD v) { return (static_cast<uint32_t>(v) * 255 + 32767) / 65535; };
    return platform::SrgbColour{forms::rgb(narrow(out.rgb.red), narrow(out.rgb.green), narrow(out.rgb.blue)), outside};
}

}  // namespace win32
