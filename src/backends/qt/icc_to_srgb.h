// A monitor's ICC profile made into one conversion of its colours to sRGB, with Little CMS 2.
//
// Implements: [x] RGB display profiles of any kind Little CMS reads, relative colorimetric
//             [x] out of sRGB told for matrix-and-curve profiles, which convert unbounded
//             [ ] out of sRGB for profiles of lookup tables, whose results come clipped
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/services.h"

namespace desktop {

class IccToSrgb {
public:
    // The conversion of the profile, or null with the reason it cannot be used in `why`:
    // truncated, too large, no ICC profile, not RGB, or refused by Little CMS.
    static std::unique_ptr<IccToSrgb> make(std::span<const uint8_t> profile, std::string& why);
    ~IccToSrgb();
    IccToSrgb(const IccToSrgb&) = delete;
    IccToSrgb& operator=(const IccToSrgb&) = delete;

    // A device colour, 16 bits a channel (0-65535), in sRGB rounded to 0-255 and clipped.
    platform::SrgbColour convert(uint16_t red, uint16_t green, uint16_t blue) const;

private:
    explicit IccToSrgb(void* transform) : transform_(transform) {}
    void* transform_;  // a cmsHTRANSFORM
};

}  // namespace desktop
