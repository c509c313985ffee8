/*
 * Runs the whole program on a simulated desktop whose screen access changes, and checks what the
 * user then sees in the menu, the message boxes, the view and the colour readout. A test sets the
 * desktop's state through desktop(), lets the program notice it with run.ticks(), then reads the
 * File menu or the recorded boxes. The skin must be on disk before start(). The boxes and the
 * clipboard texts pile up over a whole test, so the expected counts and lists are totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "magnifier/sample.h"
#include "picker/hold.h"
#include "picker/pick_mode.h"
#include "picker/picker_state.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;
using Texts = std::vector<std::string>;

namespace {

constexpr char kShareAgain[] = "&Share the Screen Again";
constexpr char kPickOnce[] = "Pick a Colour with the &Desktop...";

// A started program on a desktop that shares its screen only with the user's consent.
class ScreenAccess : public ::testing::Test {
protected:
    // Starting is left to the tests, because the pick-once and waiting tests need their access set
    // before the program first runs. The cursor at (100, 100) lies outside the 40 x 30 window,
    // which a first run puts at (0, 0).
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        run.sim().desktop.setCursor({100, 100});
    }
    // run.start() returns false when the program goes on running. A failed ASSERT in this helper
    // ends the helper, not the test that called it.
    void start() { ASSERT_FALSE(run.start()); }
    sim::Desktop& desktop() { return run.sim().desktop; }
    const std::vector<sim::Message>& boxes() { return run.sim().dialogs.shown; }
    // The menu's items as the user sees them when it opens: the visible ones, by caption.
    Texts menuItems() {
        run.app().frmMain.popupMenu(run.app().frmMenu.mnuFile);
        Texts shown;
        for (const forms::MenuItem* item : run.app().frmMenu.mnuFile.items())
            if (item->visible()) shown.push_back(item->caption());
        return shown;
    }
    bool offered(const std::string& caption) {
        const Texts items = menuItems();
        return std::find(items.begin(), items.end(), caption) != items.end();
    }
    void choose(const std::string& caption) {
        // The answer is queued before the right click, since the click opens the menu that takes
        // it. Afterwards the cursor goes back off the window.
        run.sim().windows.menuAnswers.push_back(caption);
        const forms::Rect& main = run.app().frmMain.pixelBounds();
        run.sim().pointer.click({main.x + 4, main.y + 3}, forms::vbRightButton);
        desktop().setCursor({100, 100});
    }
    SimRun run;
};

}  // namespace

TEST_F(ScreenAccess, ADesktopThatAlwaysShowsItsScreenOffersNeitherItemAndTellsNothing) {
    start();
    run.ticks(3);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(offered(kShareAgain));
    EXPECT_FALSE(offered(kPickOnce));
}

TEST_F(ScreenAccess, ANoticeIsShownOnceInAnInformationBoxOutsidePickMode) {
    start();
    EnterPickMode(run.app());
    desktop().tell("Lentix sees the pointer only in pick mode.");
    // The ticks that run while the box is open must not show it again.
    run.sim().dialogs.whileOpen = [this](const sim::Message&) {
        EXPECT_FALSE(InPickMode(run.app())) << "the box needs the keyboard";
        // Were the notice still pending, these ticks would open another box and the count below
        // would exceed 1.
        run.ticks(2);
    };
    run.ticks(3);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Lentix sees the pointer only in pick mode.");
    EXPECT_EQ(boxes()[0].style, platform::kStyleInformation);
    EXPECT_EQ(boxes()[0].title, "Lentix");
    EXPECT_TRUE(InPickMode(run.app())) << "pick mode comes back after the box";
}

TEST_F(ScreenAccess, SharingStoppedOffersToShareAgainUntilItIsShared) {
    start();
    desktop().setAccess({false, true, false});
    desktop().tell("The sharing was stopped.");
    run.ticks(1);
    ASSERT_TRUE(offered(kShareAgain)) << "the notice comes with the change of access";

    // The desktop answers the request by clearing the access state. No ticks() call follows the
    // choice, so the menu has to reflect the change at its next opening.
    desktop().onAskAgain = [this] { desktop().setAccess({}); };
    choose(kShareAgain);
    EXPECT_FALSE(offered(kShareAgain));
}

TEST_F(ScreenAccess, TheDesktopsOwnPickCopiesThePickedColourAndACancelCopiesNothing) {
    desktop().setAccess({false, false, true});
    start();
    ASSERT_TRUE(offered(kPickOnce)) << "offered from the start";
    desktop().setPickOnce(rgb(26, 43, 60));
    choose(kPickOnce);
    // In hexadecimal 26, 43 and 60 are 1A, 2B and 3C.
    EXPECT_EQ(run.sim().clipboard.texts, (Texts{"#1A2B3C"}));
    EXPECT_EQ(run.app().picker->recentColours.front(), rgb(26, 43, 60));

    desktop().setPickOnce(std::nullopt);
    choose(kPickOnce);
    // The count of 2 shows that the cancelled request did reach the desktop, so the unchanged
    // clipboard is the result of the cancel.
    EXPECT_EQ(desktop().picksOnce, 2);
    EXPECT_EQ(run.sim().clipboard.texts, (Texts{"#1A2B3C"}));
}

TEST_F(ScreenAccess, ANewPictureIsShownInTheViewAtTheNextTickWhereTheViewFollowsThePointer) {
    struct Case { const char* why; bool sent; bool held; bool onWindow; bool redrawn; };
    const Case kCases[] = {
        {"a desktop whose pictures come by themselves: the view follows the swatch", true, false, false, true},
        {"without a new picture the view waits for its 250 ms", false, false, false, false},
        {"a held view stays as it was held", true, true, false, false},
        {"on the program's window the view stays with the swatch on the last sample outside", true, false, true, false},
    };
    start();
    FrmMain& f = run.app().frmMain;
    // The view is 15 x 11 pixels, so (7, 5) is its middle one.
    const auto viewCentre = [&f] { return *f.picZoom.image().pixel(7, 5); };
    // Goes 10, 20, 30, 40 over the cases, so a view left over from an earlier case cannot match
    // the new colour.
    uint8_t shade = 10;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        desktop().setCursor({100, 100});
        // Brings the view up to date first, so that the colour taken as before is not a leftover
        // of the last case.
        AskRedraw(run.app());
        run.ticks(1);
        const forms::Colour before = viewCentre();
        if (c.held) ToggleHold(run.app());
        if (c.onWindow) desktop().setCursor({f.pixelBounds().x + 4, f.pixelBounds().y + 3});
        const forms::Colour now = rgb(200, shade, 0);
        shade += 10;
        desktop().fillRect({0, 0, 640, 480}, now);
        if (c.sent) desktop().sendPicture();
        // Two ticks must stay short of the 250 ms, or the second case would redraw by time alone.
        run.ticks(2);
        // Also covers the case without a new picture: there the swatch follows at once while the
        // view waits.
        if (!c.held && !c.onWindow) EXPECT_EQ(f.picColor.backColour(), now) << "the swatch shows the new colour at once";
        EXPECT_EQ(viewCentre(), c.redrawn ? now : before);
        // A second toggle releases the hold, so the next case starts with a view that follows.
        if (c.held) ToggleHold(run.app());
    }
}

TEST_F(ScreenAccess, WhileTheDesktopHasNotAnsweredTheColoursReadoutSaysThatItWaits) {
    desktop().setPixel({100, 100}, rgb(26, 43, 60));
    desktop().setAccess({false, false, false, true});
    start();
    // The pixel has its colour from the beginning, so it is the open question alone that holds the
    // readout back.
    run.ticks(2);
    EXPECT_EQ(run.app().frmMain.lblHTML.caption(), "Waiting\u2026");
    EXPECT_FALSE(offered(kShareAgain)) << "the question is still open";

    desktop().setAccess({});
    run.ticks(1);
    EXPECT_EQ(run.app().frmMain.lblHTML.caption(), "#1A2B3C");
}
