#include "backends/qt/icc_to_srgb.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>

#include "platform/icc_header.h"

namespace desktop {

namespace {

struct ProfileHandle {
    cmsHPROFILE p;
    ~ProfileHandle() {
        if (p) cmsCloseProfile(p);
    }
};

// A channel of the unbounded result, and whether it lies outside 0-255 once rounded.
uint32_t clipped(float value, bool& outside) {
    const float scaled = std::round(value * 255.0f);
    if (!(scaled >= 0.0f && scaled <= 255.0f)) outside = true;
    return static_cast<uint32_t>(std::clamp(std::isnan(scaled) ? 0.0f : scaled, 0.0f, 255.0f));
}

}  // namespace

std::unique_ptr<IccToSrgb> IccToSrgb::make(std::span<const uint8_t> profile, std::string& why) {
    why = platform::IccHeaderFault(profile);
    if (!why.empty()) return nullptr;
    const ProfileHandle monitor{cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size()))};
    if (!monitor.p || cmsGetColorSpace(monitor.p) != cmsSigRgbData) {
        why = "Little CMS refused it";
        return nullptr;
    }
    const ProfileHandle srgb{cmsCreate_sRGBProfile()};
    // Floats out are not clipped for matrix-and-curve profiles: a channel below 0 or above 1
    // is a colour outside sRGB. No cache: the screen's colours are rarely the last one.
    cmsHTRANSFORM t = cmsCreateTransform(monitor.p, TYPE_RGB_16, srgb.p, TYPE_RGB_FLT, INTENT_RELATIVE_COLORIMETRIC,
                                         cmsFLAGS_NOCACHE);
    if (!t) {
        why = "Little CMS refused it";
        return nullptr;
    }
    return std::unique_ptr<IccToSrgb>(new IccToSrgb(t));
}

IccToSrgb::~IccToSrgb() { cmsDeleteTransform(static_cast<cmsHTRANSFORM>(transform_)); }

platform::SrgbColour IccToSrgb::convert(uint16_t red, uint16_t green, uint16_t blue) const {
    const cmsUInt16Number in[3] = {red, green, blue};
    float out[3] = {};
    cmsDoTransform(static_cast<cmsHTRANSFORM>(transform_), in, out, 1);
    bool outside = false;
    const uint32_t r = clipped(out[0], outside), g = clipped(out[1], outside), b = clipped(out[2], outside);
    return {forms::rgb(r, g, b), outside};
}

}  // namespace desktop
