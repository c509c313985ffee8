// The monitors' profiles through the system's colour management, under Wine: Wine gives a
// monitor the profile X11 publishes on its root window (winex11 writes it into the colour
// folder), else its own sRGB profile. icm_profiles_test.sh puts Display P3 on the root for
// the P3 cases and nothing for the sRGB ones. Wine's gamut check says every colour lies inside
// (P3's green too), so out of sRGB is not checked here.
#include "backends/win32/icm_profiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

forms::Point primaryCentre() {
    return {GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
}

struct Known {
    const char* why;
    uint32_t r, g, b;     // the monitor's value
    uint32_t sr, sg, sb;  // in sRGB
};

void expectConversions(std::initializer_list<Known> cases) {
    win32::IcmProfiles profiles;
    ASSERT_TRUE(profiles.profiled(primaryCentre()));
    for (const Known& c : cases) {
        SCOPED_TRACE(c.why);
        const auto s = profiles.toSrgb(primaryCentre(), forms::rgb(c.r, c.g, c.b));
        ASSERT_TRUE(s);
        EXPECT_LE(std::abs(static_cast<int>(forms::redOf(s->colour)) - static_cast<int>(c.sr)), 1);
        EXPECT_LE(std::abs(static_cast<int>(forms::greenOf(s->colour)) - static_cast<int>(c.sg)), 1);
        EXPECT_LE(std::abs(static_cast<int>(forms::blueOf(s->colour)) - static_cast<int>(c.sb)), 1);
    }
}

// CSS Color 4's lin_P3_to_XYZ and XYZ_to_lin_sRGB with the sRGB curve each way, rounded and
// clipped.
TEST(IcmProfiles, DisplayP3OnTheRootConvertsAsPublished) {
    expectConversions({
        {"white stays white", 255, 255, 255, 255, 255, 255},
        {"an orange inside sRGB", 200, 100, 50, 215, 93, 31},
        {"a blue inside sRGB", 100, 150, 200, 83, 152, 205},
        {"P3's green, clipped", 0, 255, 0, 0, 255, 0},
    });
}

TEST(IcmProfiles, WinesOwnSrgbProfileKeepsTheColours) {
    expectConversions({
        {"white", 255, 255, 255, 255, 255, 255},
        {"an orange", 200, 100, 50, 200, 100, 50},
        {"a dark blue", 26, 43, 60, 26, 43, 60},
    });
}

TEST(IcmProfiles, APointOutsideEveryMonitorHasNoProfile) {
    win32::IcmProfiles profiles;
    EXPECT_FALSE(profiles.profiled({-100000, -100000}));
    EXPECT_FALSE(profiles.toSrgb({-100000, -100000}, forms::rgb(1, 2, 3)));
}

}  // namespace
