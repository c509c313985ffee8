/*
 * Checks which keys the main window acts on, and when it has the keyboard at all. Every test
 * begins with another window, an editor, holding the keyboard; a click on the main window brings
 * it over, and from then on typed keys reach the program. Keys that go to other windows are
 * collected in `typedElsewhere`, so a test can tell a key the program took and ignored from one it
 * never got.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/keys.h"
#include "picker/hold.h"
#include "picker/pick_mode.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;
using Texts = std::vector<std::string>;

namespace {

constexpr int16_t kC = forms::keyOfLetter('C');

// A started program beside an editor that has the keyboard, the pointer reading a known
// colour away from both.
class MainKeys : public ::testing::Test {
protected:
    // The editor is added and activated after the start, so that it has the keyboard whatever the
    // start did. The last tick lets the program read the colour under the pointer, rgb(26, 43,
    // 60), which is copied as #1A2B3C.
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        ASSERT_FALSE(run.start());
        editor = wm().addWindow("editor", {300, 300, 200, 100});
        wm().activate(editor);
        run.sim().desktop.setPixel({100, 100}, rgb(26, 43, 60));
        run.sim().desktop.setCursor({100, 100});
        run.ticks(1);
    }
    sim::Windows& wm() { return run.sim().windows; }
    Lentix& app() { return run.app(); }
    const Texts& clipboard() { return run.sim().clipboard.texts; }
    // A click on the view, where a left click starts nothing; the pointer goes back to the colour.
    void clickMain() {
        const forms::Rect& main = app().frmMain.pixelBounds();
        run.sim().pointer.click({main.x + 3, main.y + 9});
        // The click moved the pointer onto the main window. Without going back and running a tick,
        // the program's current colour would not be the known one.
        run.sim().desktop.setCursor({100, 100});
        run.ticks(1);
    }
    SimRun run;
    int editor = 0;
};

}  // namespace

TEST_F(MainKeys, AClickGivesTheMainWindowTheKeyboardAndCtrlCCopiesThere) {
    EXPECT_FALSE(wm().hasKeyboard(app().frmMain)) << "shown at the start, the window leaves the keyboard where it was";
    // type() sends the key to whichever window has the keyboard, which is still the editor here.
    wm().type(kC, forms::vbCtrlMask);
    EXPECT_TRUE(clipboard().empty());
    ASSERT_EQ(wm().typedElsewhere.size(), 1u) << "before the click the editor hears the keys";

    clickMain();
    ASSERT_TRUE(wm().hasKeyboard(app().frmMain));
    wm().type(kC, forms::vbCtrlMask);
    EXPECT_EQ(clipboard(), (Texts{"#1A2B3C"}));
    EXPECT_EQ(app().frmMain.lblHTML.caption(), "Copied") << "as a click on the swatch tells it";
    wm().type(kC);
    wm().type(kC, forms::vbCtrlMask | forms::vbAltMask);
    // The count is still 1 from the Ctrl+C above, so neither of the last two keys copied.
    EXPECT_EQ(clipboard().size(), 1u) << "C alone, and with Alt, copy nothing";
    EXPECT_EQ(wm().typedElsewhere.size(), 1u) << "the editor heard nothing more";
}

TEST_F(MainKeys, PlusAndMinusOfBothBlocksStepTheZoomAsTheWheelDoesAndShiftDoesNotStopThem) {
    clickMain();
    // The zoom steps are measured with the wheel instead of being written as numbers, so the test
    // holds the keys to the wheel's behaviour and not to particular factors.
    const float start = app().defs.ZoomFactor;
    // The zoom one notch of the wheel up from the start, and two.
    const forms::Point view{app().frmMain.pixelBounds().x + 3, app().frmMain.pixelBounds().y + 9};
    run.sim().pointer.wheel(view, 1);
    const float one = app().defs.ZoomFactor;
    run.sim().pointer.wheel(view, 1);
    const float two = app().defs.ZoomFactor;
    run.sim().pointer.wheel(view, -2);
    // Two notches up and two down must end exactly where they began, as the table below expects
    // the keys to return to the same value.
    ASSERT_EQ(app().defs.ZoomFactor, start);
    ASSERT_GT(one, start);
    // The rows build on each other and their order matters: each key starts from the zoom the row
    // before left. From the start the zoom goes to one, two, back to one, back to the start, and
    // Escape leaves it there.
    const struct {
        const char* why;
        int16_t key, shift;
        float zoom;
    } kCases[] = {
        {"+ of the main block, shifted as on many layouts", forms::kKeyPlus, forms::vbShiftMask, one},
        {"+ of the keypad", forms::vbKeyAdd, 0, two},
        {"- of the keypad", forms::vbKeySubtract, 0, one},
        {"- of the main block", forms::kKeyMinus, 0, start},
        {"Escape is taken and does nothing", forms::vbKeyEscape, 0, start},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        wm().type(c.key, c.shift);
        EXPECT_EQ(app().defs.ZoomFactor, c.zoom);
    }
    // Escape changes nothing visible, so this is what shows that the program took it and did not
    // pass it on.
    EXPECT_TRUE(wm().typedElsewhere.empty());
    EXPECT_TRUE(clipboard().empty());
    EXPECT_FALSE(IsHeld(app()));
    EXPECT_FALSE(InPickMode(app()));
}

TEST_F(MainKeys, HHoldsAndPEntersPickMode) {
    clickMain();
    wm().type(forms::keyOfLetter('H'));
    EXPECT_TRUE(IsHeld(app()));
    // The same key switches the hold on and off, and Shift makes no difference to it.
    wm().type(forms::keyOfLetter('H'), forms::vbShiftMask);
    EXPECT_FALSE(IsHeld(app())) << "H with Shift, as with Caps Lock, ends the hold";
    wm().type(forms::keyOfLetter('P'));
    EXPECT_TRUE(InPickMode(app()));
    EXPECT_TRUE(run.sim().keyboardGrab.held);
}

TEST_F(MainKeys, RolledUpAndUnrolledTheProgramKeepsTheKeyboardButTheTraysRestoreTakesNone) {
    clickMain();
    const forms::Rect& main = app().frmMain.pixelBounds();
    run.sim().pointer.click({main.x + 11, main.y + 2});  // the Shade button
    ASSERT_TRUE(app().frmShade.visible());
    EXPECT_TRUE(wm().hasKeyboard(app().frmShade)) << "shown in place of the window clicked, it takes the keyboard over";
    wm().type(kC, forms::vbCtrlMask);
    wm().type(forms::keyOfLetter('P'));
    // The shade window has the keyboard but acts on neither key; the check at the end of the test
    // shows that they did not go to the editor either.
    EXPECT_TRUE(clipboard().empty()) << "the shade window does nothing with the keys";
    EXPECT_FALSE(InPickMode(app()));
    const forms::Rect& shade = app().frmShade.pixelBounds();
    // A double click unrolls the shade, and the main window gets the keyboard from it as the shade
    // did before.
    run.sim().pointer.doubleClick({shade.x + 5, shade.y + 5});
    ASSERT_TRUE(app().frmMain.visible());
    EXPECT_TRUE(wm().hasKeyboard(app().frmMain));

    run.sim().pointer.click({main.x + 21, main.y + 2});  // the Minimize button
    ASSERT_FALSE(app().frmMain.visible());
    // Pressing the left button on the tray icon restores the window. No window of the program was
    // clicked this time, so it must not take the keyboard.
    run.sim().tray.notify(platform::mouse_message::kLeftDown);
    ASSERT_TRUE(app().frmMain.visible());
    EXPECT_FALSE(wm().hasKeyboard(app().frmMain)) << "the tray's restore leaves the keyboard where it is";
    EXPECT_TRUE(wm().typedElsewhere.empty());
}
