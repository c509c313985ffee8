/*
 * Builds ICC profiles in memory with Little CMS, usable ones and ones broken in a chosen way. The
 * usable ones come from a white point and a tone curve, with primaries for the RGB ones, and are
 * then saved to bytes. Most of the broken ones start from the Display P3 bytes and change their
 * length or a header field.
 */
#include "support/test_profiles.h"

#include <lcms2.h>

namespace test_profiles {

namespace {

// Takes over `profile` and closes it. The first call, without a buffer, only asks for the size;
// the second fills the bytes.
std::vector<uint8_t> saved(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<uint8_t> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

constexpr cmsCIExyY kD65{0.3127, 0.3290, 1.0};

// Frees `curve`, so the caller must hand over one it does not use again; the three channels share
// it, hence a single free.
std::vector<uint8_t> rgbProfile(const cmsCIExyYTRIPLE& primaries, cmsToneCurve* curve) {
    cmsToneCurve* curves[3] = {curve, curve, curve};
    std::vector<uint8_t> bytes = saved(cmsCreateRGBProfile(&kD65, &primaries, curves));
    cmsFreeToneCurve(curve);
    return bytes;
}

}  // namespace

std::vector<uint8_t> displayP3() {
    // IEC 61966-2-1's curve: parametric type 4 with its published constants.
    const cmsFloat64Number srgb[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return rgbProfile({{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}},
                      cmsBuildParametricToneCurve(nullptr, 4, srgb));
}

std::vector<uint8_t> swappedLinear() {
    return rgbProfile({{0.150, 0.060, 1}, {0.300, 0.600, 1}, {0.640, 0.330, 1}}, cmsBuildGamma(nullptr, 1.0));
}

std::vector<uint8_t> grey() {
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.2);
    std::vector<uint8_t> bytes = saved(cmsCreateGrayProfile(cmsD50_xyY(), curve));
    cmsFreeToneCurve(curve);
    return bytes;
}

std::vector<uint8_t> named(const std::string& name) {
    if (name == "p3") return displayP3();
    if (name == "odd") return swappedLinear();
    if (name == "grey") return grey();
    if (name == "truncated") {
        std::vector<uint8_t> bytes = displayP3();
        // The size in the header still tells the full length.
        bytes.resize(bytes.size() / 2);
        return bytes;
    }
    if (name == "huge") {
        // A whole profile at its start, padded past 4 MiB, its size saying so.
        std::vector<uint8_t> bytes = displayP3();
        bytes.resize((4u << 20) + 1024);
        const uint32_t size = static_cast<uint32_t>(bytes.size());
        // The ICC size field is the first four bytes, high byte first: 4195328 becomes 00 40 04
        // 00.
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(size >> (24 - 8 * i));
        return bytes;
    }
    if (name == "not-icc") {
        const std::string text(200, 'x');
        return {text.begin(), text.end()};
    }
    if (name == "refused") {
        // A sound header before a tag table of a billion tags.
        std::vector<uint8_t> bytes = displayP3();
        // The tag count follows the 128-byte header, high byte first; 0x3B3B in its upper half
        // makes it at least 993,722,368.
        bytes[128] = bytes[129] = 0x3B;
        return bytes;
    }
    return {};
}

}  // namespace test_profiles
