// A monitor's profile converts its colours to sRGB as the published formulas say; a profile
// that cannot be used is refused with its reason, never half used.
#include "backends/qt/icc_to_srgb.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "forms/colour.h"
#include "support/test_profiles.h"

namespace {

using desktop::IccToSrgb;

struct Known {
    const char* why;
    const char* profile;
    uint32_t r, g, b;          // the device's value, 8 bits a channel
    uint32_t sr, sg, sb;       // sRGB
    bool outOfGamut;
};

// P3's rows: CSS Color 4's lin_P3_to_XYZ and XYZ_to_lin_sRGB with the sRGB curve each way,
// rounded. The odd profile's: the channels swapped and the sRGB curve applied to each.
const Known kKnown[] = {
    {"white stays white (relative colorimetric)", "p3", 255, 255, 255, 255, 255, 255, false},
    {"a grey stays itself: the same curve and white", "p3", 128, 128, 128, 128, 128, 128, false},
    {"an orange inside sRGB", "p3", 200, 100, 50, 215, 93, 31, false},
    {"a blue inside sRGB", "p3", 100, 150, 200, 83, 152, 205, false},
    {"P3's red lies outside sRGB: clipped", "p3", 255, 0, 0, 255, 0, 0, true},
    {"P3's green too, red below zero", "p3", 0, 255, 0, 0, 255, 0, true},
    {"a green mixed with P3's primaries", "p3", 30, 200, 120, 0, 204, 112, true},
    {"the odd profile's red is sRGB's blue", "odd", 255, 0, 0, 0, 0, 255, false},
    {"its linear half grey is sRGB's 188", "odd", 128, 128, 128, 188, 188, 188, false},
    {"its channels swap, each encoded", "odd", 10, 60, 200, 229, 133, 56, false},
};

TEST(IccToSrgb, KnownColoursConvertAsPublished) {
    for (const Known& c : kKnown) {
        SCOPED_TRACE(c.why);
        std::string why;
        const auto transform = IccToSrgb::make(test_profiles::named(c.profile), why);
        ASSERT_TRUE(transform) << why;
        const platform::SrgbColour s = transform->convert(static_cast<uint16_t>(c.r * 257),
                                                          static_cast<uint16_t>(c.g * 257),
                                                          static_cast<uint16_t>(c.b * 257));
        // The profile stores its primaries and curves in 16-bit fixed point: one step either way.
        EXPECT_LE(std::abs(static_cast<int>(forms::redOf(s.colour)) - static_cast<int>(c.sr)), 1);
        EXPECT_LE(std::abs(static_cast<int>(forms::greenOf(s.colour)) - static_cast<int>(c.sg)), 1);
        EXPECT_LE(std::abs(static_cast<int>(forms::blueOf(s.colour)) - static_cast<int>(c.sb)), 1);
        EXPECT_EQ(s.outOfGamut, c.outOfGamut);
    }
}

TEST(IccToSrgb, TheLowBitsOfADeepScreenCount) {
    // 10-bit steps 99 and 102 both read 25 in 8 bits, which the linear curve makes sRGB 88.
    std::string why;
    const auto transform = IccToSrgb::make(test_profiles::swappedLinear(), why);
    ASSERT_TRUE(transform) << why;
    const auto tenBits = [](uint32_t v) { return static_cast<uint16_t>(v << 6 | v >> 4); };
    const platform::SrgbColour a = transform->convert(tenBits(99), tenBits(99), tenBits(99));
    const platform::SrgbColour b = transform->convert(tenBits(102), tenBits(102), tenBits(102));
    // Linear 99/1023 and 102/1023 are sRGB 87.6 and 88.9 (the sRGB curve).
    EXPECT_EQ(forms::redOf(a.colour), 88u);
    EXPECT_EQ(forms::redOf(b.colour), 89u);
}

TEST(IccToSrgb, UnusableProfilesAreRefusedWithTheirReason) {
    const struct {
        const char* profile;
        const char* reason;
    } kBad[] = {
        {"truncated", "it is truncated"},
        {"huge", "it is larger than 4 MiB"},
        {"not-icc", "it is no ICC profile"},
        {"grey", "it is not an RGB profile"},
        {"refused", "Little CMS refused it"},
        {"", "it is no ICC profile"},
    };
    for (const auto& c : kBad) {
        SCOPED_TRACE(c.profile);
        std::string why;
        EXPECT_FALSE(IccToSrgb::make(test_profiles::named(c.profile), why));
        EXPECT_EQ(why, c.reason);
    }
}

}  // namespace
