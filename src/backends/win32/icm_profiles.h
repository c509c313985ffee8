// The monitors' colour profiles through the system's colour management (mscms), and the
// screen's colours converted to sRGB through them.
//
// Implements: [x] each monitor's profile (GetICMProfileW on a device context of the monitor)
//             [x] one transform per monitor to the system's sRGB profile, relative colorimetric
//             [x] out of sRGB through the transform's gamut check (CheckColors; Wine's says
//                 every colour lies inside)
//             [x] read again when the displays change (WM_DISPLAYCHANGE) or a setting does
//             [x] a profile that cannot be used is none, told once on the standard error
//             [ ] more than 8 bits a channel: the screen is read through GDI, 8 bits
#pragma once

#include <windows.h>

#include <icm.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/win32/hidden_window.h"
#include "platform/services.h"

namespace win32 {

class IcmProfiles final : public platform::MonitorProfiles {
public:
    IcmProfiles();
    IcmProfiles(const IcmProfiles&) = delete;
    IcmProfiles& operator=(const IcmProfiles&) = delete;

    bool profiled(forms::Point p) override { return transformAt(p) != nullptr; }
    std::optional<platform::SrgbColour> toSrgb(forms::Point p, forms::Colour read) override;

private:
    struct DeleteTransform {
        void operator()(void* t) const { DeleteColorTransform(static_cast<HTRANSFORM>(t)); }
    };
    struct Monitor {
        forms::Rect area;
        std::wstring path;  // the profile's file, empty for none
        std::shared_ptr<void> transform;  // an HTRANSFORM, null where the profile cannot be used
    };

    HTRANSFORM transformAt(forms::Point p);
    void reload();
    std::shared_ptr<void> transformOf(const std::wstring& path);

    std::vector<Monitor> monitors_;
    bool stale_ = true;
    // Hears what the desktop tells every window: the displays or the settings changed.
    HiddenWindow listener_;
};

}  // namespace win32
