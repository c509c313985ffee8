// The monitors' colour profiles where X11 publishes them ("ICC Profiles in X"), and the
// screen's colours converted to sRGB through them.
//
// Implements: [x] `_ICC_PROFILE` of each RandR output, by the area of its CRTC
//             [x] else the root window's (`_ICC_PROFILE`, `_ICC_PROFILE_n` on screen n)
//             [x] changes followed by PropertyNotify and RandR's notifications, read when
//                 the event loop sees them on a connection of its own; no polling
//             [x] one transform per monitor, made again only for a profile that changed
//             [x] a 10-bit screen's pixel converted from all its bits (XcbScreen::deepPixel)
//             [x] a profile that cannot be used is none, told once on the standard error
//             [ ] the profile's own device link or calibration (vcgt) tags: the screen's
//                 values are taken as the profile describes them
#pragma once

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QSocketNotifier>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "backends/qt/icc_to_srgb.h"
#include "backends/qt/xcb_support.h"
#include "platform/services.h"

namespace desktop {

class XcbScreen;

class XMonitorProfiles final : public platform::MonitorProfiles {
public:
    // `deep` gives the full value of the pixel just read, where the screen's pixels are
    // X11's; null where they come another way (a Wayland route).
    explicit XMonitorProfiles(const XcbScreen* deep);
    ~XMonitorProfiles() override;
    XMonitorProfiles(const XMonitorProfiles&) = delete;
    XMonitorProfiles& operator=(const XMonitorProfiles&) = delete;

    bool profiled(forms::Point p) override { return transformAt(p) != nullptr; }
    std::optional<platform::SrgbColour> toSrgb(forms::Point p, forms::Colour read) override;

private:
    // A profile as the desktop published it, and what it became.
    struct Profile {
        std::string owner;  // "output HDMI-1", "the root window"
        std::vector<uint8_t> bytes;
        std::shared_ptr<const IccToSrgb> transform;  // null for a profile that cannot be used
    };
    struct Monitor {
        forms::Rect area;
        std::shared_ptr<const Profile> profile;  // null for none
    };

    const IccToSrgb* transformAt(forms::Point p);
    void takeEvents();
    void reload();
    std::shared_ptr<const Profile> profileOf(std::string owner, std::vector<uint8_t> bytes, bool present);
    // The profile of the first of these outputs that has one, else `root`.
    std::shared_ptr<const Profile> profileOfOutputs(std::span<const xcb_randr_output_t> outputs, xcb_timestamp_t config,
                                                    const std::shared_ptr<const Profile>& root);
    std::vector<uint8_t> property(xcb_window_t window, xcb_atom_t atom, bool& present);
    std::vector<uint8_t> outputProperty(uint32_t output, bool& present);

    struct Disconnect {
        void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
    };
    const XcbScreen* deep_;
    std::unique_ptr<xcb_connection_t, Disconnect> c_;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t rootAtom_ = XCB_NONE;    // _ICC_PROFILE or _ICC_PROFILE_n
    xcb_atom_t outputAtom_ = XCB_NONE;  // _ICC_PROFILE
    int randrEvents_ = -1;              // RandR's first event number, -1 without RandR 1.3
    bool randrMonitors_ = false;        // RandR 1.5
    std::unique_ptr<QSocketNotifier> events_;
    bool stale_ = true;
    std::vector<Monitor> monitors_;
    std::shared_ptr<const Profile> rootProfile_;  // for a point outside every output
};

}  // namespace desktop
