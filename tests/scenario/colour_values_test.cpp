// The colour values: as on the screen, or converted to sRGB through the profile of the
// monitor each sample was read on; every readout, the swatch, the copy and the hold take the
// converted colour, and the readouts' tooltips say which they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/modMain.h"
#include "colour_values/colour_values_state.h"
#include "picker/hold.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

const std::string kMain = "Software\\Orvek Software\\Lentix";
const forms::Rect kLeft{0, 0, 640, 480};
const forms::Rect kRight{640, 0, 640, 480};

// A profile whose sRGB is the screen's colour with red and blue swapped, and one that says
// every colour lies outside sRGB.
platform::SrgbColour swapped(forms::Colour c) { return {rgb(forms::blueOf(c), forms::greenOf(c), forms::redOf(c)), false}; }
platform::SrgbColour outside(forms::Colour c) { return {rgb(forms::redOf(c), 0, 0), true}; }

// A started program on two monitors, the pointer over a known pixel of the left one.
class ColourValuesChoice : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        run.sim().desktop.addScreen(kRight, rgb(10, 20, 30));
        run.sim().desktop.setPixel({100, 100}, rgb(26, 43, 60));
        run.sim().desktop.setPixel({700, 100}, rgb(200, 100, 50));
        run.sim().desktop.setCursor({100, 100});
        ASSERT_FALSE(run.start());
        redTip = f().lblRed.toolTipText();
        htmlTip = f().lblHTML.toolTipText();
        run.ticks(1);
    }
    FrmMain& f() { return run.app().frmMain; }
    sim::MonitorProfiles& profiles() { return run.sim().monitorProfiles; }
    std::vector<std::string> readouts() {
        return {f().lblRed.caption(), f().lblGreen.caption(), f().lblBlue.caption(), f().lblHTML.caption()};
    }
    // The right button on the Move button, with the user's answer; the pointer goes back.
    void menu(const std::string& answer) {
        const forms::Point back = run.sim().desktop.cursorPos();
        run.sim().windows.menuAnswers.push_back(answer);
        const forms::Rect& main = f().pixelBounds();
        run.sim().pointer.click({main.x + 4, main.y + 3}, forms::vbRightButton);
        run.sim().desktop.setCursor(back);
        run.ticks(1);
    }
    const sim::PoppedMenu& lastMenu() { return run.sim().windows.menus.back(); }
    void pointAt(forms::Point p) {
        run.sim().desktop.setCursor(p);
        run.ticks(1);
    }
    static std::string with(const std::string& tip, const std::string& note) {
        return tip.empty() ? note : tip + " (" + note + ")";
    }
    SimRun run;
    std::string redTip, htmlTip;
};

const char* const kConverted = "Colour &Values/Converted to s&RGB";
const char* const kAsOnScreen = "Colour &Values/As on the &Screen";

}  // namespace

TEST_F(ColourValuesChoice, ConvertedValuesAreWhatEveryReadoutTheSwatchTheCopyAndTheHoldTake) {
    profiles().setProfile(kLeft, swapped);
    EXPECT_EQ(readouts(), (std::vector<std::string>{"26", "43", "60", "#1A2B3C"})) << "as on the screen by default";
    EXPECT_EQ(profiles().conversions, 0) << "nothing is converted unless asked";

    menu(kConverted);
    EXPECT_EQ(readouts(), (std::vector<std::string>{"60", "43", "26", "#3C2B1A"}));
    EXPECT_EQ(f().picColor.backColour(), rgb(60, 43, 26));
    EXPECT_EQ(f().lblRed.toolTipText(), with(redTip, "sRGB"));
    EXPECT_EQ(f().lblHTML.toolTipText(), with(htmlTip, "sRGB"));
    const forms::Rect& main = f().pixelBounds();
    run.sim().pointer.click({main.x + static_cast<int32_t>(f().picColor.left()) + 1,
                             main.y + static_cast<int32_t>(f().picColor.top()) + 1});
    EXPECT_EQ(run.sim().clipboard.texts.back(), "#3C2B1A");
    run.sim().desktop.setCursor({100, 100});
    run.ticks(20);  // past the copy's feedback

    // Held, the sample keeps its converted value while the pointer moves on.
    ToggleHold(run.app());
    pointAt({101, 100});
    EXPECT_EQ(readouts()[3], "#3C2B1A");
    EXPECT_EQ(f().lblRed.toolTipText(), with(redTip, "sRGB"));
    ToggleHold(run.app());
    pointAt({100, 100});

    menu(kAsOnScreen);
    EXPECT_EQ(readouts(), (std::vector<std::string>{"26", "43", "60", "#1A2B3C"}));
    EXPECT_EQ(f().lblRed.toolTipText(), redTip) << "the skin's tooltip alone again";
}

TEST_F(ColourValuesChoice, AColourOutsideSrgbIsSaidClipped) {
    profiles().setProfile(kLeft, outside);
    menu(kConverted);
    EXPECT_EQ(readouts(), (std::vector<std::string>{"26", "0", "0", "#1A0000"}));
    EXPECT_EQ(f().lblRed.toolTipText(), with(redTip, "out of sRGB, clipped"));
    EXPECT_EQ(f().lblHTML.toolTipText(), with(htmlTip, "out of sRGB, clipped"));
}

TEST_F(ColourValuesChoice, BackOnTheScreensValuesTheTooltipsSaySoWhereSrgbIsTheSame) {
    // A monitor whose profile is sRGB (Wine's, a default of Windows) converts to the same colour.
    profiles().setProfile(kLeft, [](forms::Colour c) { return platform::SrgbColour{c, false}; });
    menu(kConverted);
    ASSERT_EQ(f().lblRed.toolTipText(), with(redTip, "sRGB"));
    menu(kAsOnScreen);
    EXPECT_EQ(f().lblRed.toolTipText(), redTip);
    EXPECT_EQ(f().lblHTML.toolTipText(), htmlTip);
}

TEST_F(ColourValuesChoice, EachMonitorConvertsThroughItsOwnProfileAndOneWithoutIsSaidSo) {
    profiles().setProfile(kLeft, swapped);
    menu(kConverted);
    ASSERT_EQ(readouts()[3], "#3C2B1A");

    // The right monitor has no profile: its colours are as on the screen, and the menu says why.
    pointAt({700, 100});
    EXPECT_EQ(readouts()[3], "#C86432");
    EXPECT_EQ(f().lblRed.toolTipText(), with(redTip, "as on the screen: this monitor has no colour profile"));
    menu("");
    const auto& m = lastMenu();
    const auto at = std::find(m.paths.begin(), m.paths.end(), "Colour &Values/Converted to s&RGB (this monitor has no colour profile)");
    EXPECT_NE(at, m.paths.end());
    EXPECT_NE(std::find(m.checked.begin(), m.checked.end(), *at), m.checked.end()) << "the choice stays";

    // A profile given to it while the program runs is used from the next sample on, and no
    // transform of the other monitor stands in for it.
    profiles().setProfile(kRight, outside);
    pointAt({701, 100});
    pointAt({700, 100});
    EXPECT_EQ(readouts()[3], "#C80000");
    pointAt({100, 100});
    EXPECT_EQ(readouts()[3], "#3C2B1A");
    profiles().removeProfile(kLeft);
    pointAt({101, 100});
    pointAt({100, 100});
    EXPECT_EQ(readouts()[3], "#1A2B3C");
    menu("");
    EXPECT_NE(std::find(lastMenu().paths.begin(), lastMenu().paths.end(),
                        "Colour &Values/Converted to s&RGB (this monitor has no colour profile)"),
              lastMenu().paths.end());
}

TEST(ColourValuesSettings, TheChoiceIsKeptAndWhatCannotBeReadIsTheScreensValues) {
    const struct {
        const char* why;
        const char* stored;  // nullptr: none stored
        ColourValues chosen;
        const char* written;
    } kCases[] = {
        {"nothing stored: as on the screen", nullptr, ColourValues::Screen, "Screen"},
        {"sRGB", "sRGB", ColourValues::Srgb, "sRGB"},
        {"Screen", "Screen", ColourValues::Screen, "Screen"},
        {"names are matched exactly", "srgb", ColourValues::Screen, "Screen"},
        {"an empty value", "", ColourValues::Screen, "Screen"},
        {"no name of a choice", "Converted to sRGB", ColourValues::Screen, "Screen"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        SimRun run;
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        if (c.stored)
            run.sim().settings.set(platform::kCurrentUser, kMain, "ColourValues", {platform::kRegSz, std::string(c.stored) + '\0'});
        ASSERT_FALSE(run.start());
        EXPECT_EQ(run.app().colourValues->chosen, c.chosen);
        EXPECT_THROW(QuitApp(run.app()), sim::ProgramEnded);
        EXPECT_EQ(run.sim().settings.query(platform::kCurrentUser, kMain, "ColourValues")->data, std::string(c.written) + '\0');
    }
}
