/*
 * Checks the caption buttons of the main window: their hover painting, the two toggles and the
 * ways to end the program. Tests move a simulated pointer to fixed spots, click where it stands,
 * and read the outcome from surface pixels, the flags in defs and the window call log. A look is
 * recognised by colour alone, by comparing one pixel of a button with samples from the skin's
 * normal and hover pictures. The tests that end the program expect an exception out of the click
 * or close request, then look at the exit status and the stored settings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chrome/caption_buttons.h"
#include "magnifier/tick.h"
#include "support/sim_run.h"

using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

// Where the pointer goes, from the window's top-left corner: a button of the test skin, the
// bare window surface, or off the window.
struct Spot {
    const char* name;
    forms::Point at;
};
constexpr Spot kExit{"Exit", {34, 3}}, kMinimize{"Minimize", {24, 3}}, kShade{"Shade", {14, 3}},
    kMove{"Move", {4, 3}}, kGrid{"Grid", {5, 26}}, kOnTop{"OnTop", {15, 26}}, kBare{"bare", {38, 22}},
    kOff{"off the window", {100, 100}};

class CaptionButtons : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        ASSERT_FALSE(run.start());
        // A button under this spot would turn every step to the bare surface into a hover, so a
        // changed skin layout stops the test here.
        ASSERT_EQ(app().frmMain.controlAt(kBare.at), nullptr);
    }
    Lentix& app() { return run.app(); }
    void moveTo(const Spot& s) {
        // The spots are offsets, so the window's present origin is added on each move.
        const forms::Rect& r = app().frmMain.pixelBounds();
        run.sim().pointer.moveTo({r.x + s.at.x, r.y + s.at.y});
    }
    // Each button's look in the order Exit, Minimize, Shade, Move, Grid, OnTop: "O" for the
    // hover look, "N" for the normal one.
    std::string looks() {
        FrmMain& f = app().frmMain;
        std::string out;
        for (const forms::Label* b : {&f.lblExit, &f.lblMinimize, &f.lblWindowShade, &f.lblMove, &f.lblGrid, &f.lblOnTop}) {
            // One pixel in from the label's corner, with fractions of the position cut off.
            const std::optional<forms::Colour> c = f.surface().pixel(static_cast<int32_t>(b->left()) + 1, static_cast<int32_t>(b->top()) + 1);
            // A pixel of neither colour gives a question mark, which no expected string contains,
            // so a wrong paint shows up in the failure text.
            out += c == hover ? 'O' : c == normal ? 'N' : '?';
        }
        return out;
    }
    SimRun run;
    // Sampled from the same default skin that SetUp writes. The two pictures must differ at this
    // point, or looks() would report O for normal buttons too.
    const std::optional<forms::Colour> normal = TestSkin().main.pixel(5, 5), hover = TestSkin().over.pixel(5, 5);
};

}  // namespace

TEST_F(CaptionButtons, TheLookFollowsThePointer) {
    // The expected looks depend on the path as well as the spot, so the steps can't be reordered.
    // Going straight from Move to Grid leaves Move lit (NNNOON), and on to OnTop leaves all three
    // lit (NNNOOO); the bare surface then clears them, and OnTop reached from there lights alone
    // (NNNNNO).
    struct Step {
        Spot to;
        const char* looks;
    };
    // One walk: full button to full button, between the toggles, off the window (as over
    // the bare surface), and back.
    const Step walk[] = {
        {kExit, "ONNNNN"},  {kMinimize, "NONNNN"}, {kShade, "NNONNN"}, {kMove, "NNNONN"},
        {kGrid, "NNNOON"},  {kOnTop, "NNNOOO"},    {kBare, "NNNNNN"},  {kOnTop, "NNNNNO"},
        {kGrid, "NNNNOO"},  {kOff, "NNNNNN"},      {kExit, "ONNNNN"},  {kOff, "NNNNNN"},
        {kMove, "NNNONN"},  {kOff, "NNNNNN"},      {kBare, "NNNNNN"},
    };
    EXPECT_EQ(looks(), "NNNNNN");
    for (const Step& s : walk) {
        SCOPED_TRACE(s.to.name);
        moveTo(s.to);
        EXPECT_EQ(looks(), s.looks);
    }
}

TEST_F(CaptionButtons, ASwitchedOnToggleKeepsTheHoverLook) {
    moveTo(kGrid);
    run.sim().pointer.click(run.sim().pointer.position());
    EXPECT_EQ(app().defs.GridFlag, forms::vbTrue);
    moveTo(kExit);
    // Exit is lit by the pointer and Grid by its flag; once the pointer leaves, only Grid stays
    // lit.
    EXPECT_EQ(looks(), "ONNNON");
    moveTo(kOff);
    EXPECT_EQ(looks(), "NNNNON");
    moveTo(kExit);
    moveTo(kBare);
    EXPECT_EQ(looks(), "NNNNON");
    // A repaint of the window shows the normal look; the tick paints the toggle again.
    app().frmMain.setPicture(app().frmMain.picture());
    EXPECT_EQ(looks(), "NNNNNN");
    run.ticks(1);
    EXPECT_EQ(looks(), "NNNNON");

    // Switched off under the pointer, it keeps the hover look until the pointer moves on.
    moveTo(kGrid);
    run.sim().pointer.click(run.sim().pointer.position());
    EXPECT_EQ(app().defs.GridFlag, forms::vbFalse);
    EXPECT_EQ(looks(), "NNNNON");
    moveTo(kBare);
    EXPECT_EQ(looks(), "NNNNNN");
}

TEST_F(CaptionButtons, OnTopTwiceLeavesTheWindowInFrontButNotTopmost) {
    sim::Windows& wm = run.sim().windows;
    wm.addWindow("editor", {300, 300, 100, 100});
    // Drops the calls made during startup, so that the comparison below sees only the two clicks.
    wm.calls.clear();
    moveTo(kOnTop);
    run.sim().pointer.click(run.sim().pointer.position());
    EXPECT_EQ(app().defs.OnTopFlag, forms::vbTrue);
    EXPECT_TRUE(wm.isTopmost(app().frmMain));
    run.sim().pointer.click(run.sim().pointer.position());
    EXPECT_EQ(app().defs.OnTopFlag, forms::vbFalse);
    EXPECT_FALSE(wm.isTopmost(app().frmMain));
    EXPECT_EQ(wm.calls, (std::vector<std::string>{"setTopmost frmMain", "clearTopmost frmMain"}));
    // Losing the topmost state must not drop the window behind the editor.
    EXPECT_EQ(testing_support::stackOf(wm, {"frmMain", "editor"}), (std::vector<std::string>{"frmMain", "editor"}));
}

TEST_F(CaptionButtons, ALabelAtAFractionalPlaceIsPaintedFromTheNearestEvenPixel) {
    FrmMain& f = app().frmMain;
    const int32_t y = 2;
    // Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12. Always rounding up
    // would give 11 for the first, and cutting off the fraction would give 11 for the second.
    for (const auto& [left, firstPainted] : {std::pair{10.5f, 10}, std::pair{11.5f, 12}}) {
        SCOPED_TRACE(left);
        f.lblExit.move(left, f.lblExit.top(), f.lblExit.width(), f.lblExit.height());
        // The strip covers pixels 8 to 15, and so each one checked: 9 and 10 in the first round,
        // 11 and 12 in the second. Without it, pixel 11 could still hold the hover colour from the
        // first round.
        f.paintPicture(*f.picture(), {8, y, 8, 1}, 8, y);  // nothing left from the last round
        PaintOver(f.lblExit, f, f.picOver);
        EXPECT_EQ(f.surface().pixel(firstPainted - 1, y), normal);
        EXPECT_EQ(f.surface().pixel(firstPainted, y), hover);
    }
}

TEST_F(CaptionButtons, ExitEndsTheProgramWithTheSettingsSaved) {
    moveTo(kExit);
    // The simulated end of the process is an exception, so control comes back here and the
    // simulator can still be asked for the status and the settings.
    EXPECT_THROW(run.sim().pointer.click(run.sim().pointer.position()), sim::ProgramEnded);
    EXPECT_EQ(run.sim().process.status, 0);
    EXPECT_FALSE(run.sim().settings.values().empty());
}

TEST_F(CaptionButtons, TheWindowManagersCloseEndsTheProgramAsExitDoes) {
    EXPECT_THROW(app().frmMain.closeRequested(), sim::ProgramEnded);
    EXPECT_EQ(run.sim().process.status, 0);
    EXPECT_FALSE(run.sim().settings.values().empty());
}

TEST_F(CaptionButtons, TheShadeWindowsCloseEndsTheProgramToo) {
    moveTo(kShade);
    run.sim().pointer.click(run.sim().pointer.position());
    // Asserted because closing a shade window that never appeared would say nothing about this way
    // out.
    ASSERT_TRUE(app().frmShade.visible());
    EXPECT_THROW(app().frmShade.closeRequested(), sim::ProgramEnded);
    EXPECT_EQ(run.sim().process.status, 0);
    EXPECT_FALSE(run.sim().settings.values().empty());
}
