#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "picker/hold.h"
#include "picker/pick_mode.h"
#include "picker/picker_state.h"
#include "support/sim_run.h"

using testing_support::SimRun;
using testing_support::TestSkin;
using Names = std::vector<std::string>;

const char* const kMainKey = "Software\\Orvek Software\\Lentix";

namespace {

class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        ASSERT_FALSE(run.start());
    }
    sim::Windows& wm() { return run.sim().windows; }
    Lentix& app() { return run.app(); }
    // The right button on the Move button, with the user's answer to the menu.
    void popUp(const std::string& answer) {
        wm().menuAnswers.push_back(answer);
        const forms::Rect& main = app().frmMain.pixelBounds();
        run.sim().pointer.click({main.x + 4, main.y + 3}, forms::vbRightButton);
    }
    SimRun run;
};

}  // namespace

// Each feature brings items of its own: two items of one menu with the same access key would
// make the key select instead of choose, so one of them could not be chosen by it.
TEST_F(Menu, NoTwoItemsOfOneMenuShareAnAccessKey) {
    // Hidden items count too: Share the Screen Again and the recent colours show only at times.
    std::function<void(const std::vector<forms::MenuItem*>&, const std::string&)> check;
    check = [&check](const std::vector<forms::MenuItem*>& items, const std::string& menu) {
        std::set<char> keys;
        for (const forms::MenuItem* item : items) {
            const std::string& caption = item->caption();
            const auto amp = caption.find('&');
            if (amp != std::string::npos && amp + 1 < caption.size()) {
                const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
                EXPECT_TRUE(keys.insert(key).second) << "'" << caption << "' in '" << menu << "' repeats the access key " << key;
            }
            check(item->items(), caption);
        }
    };
    check(app().frmMenu.mnuFile.items(), "");
}

TEST_F(Menu, OpensAtThePointerWithItsItems) {
    popUp("");
    ASSERT_EQ(wm().menus.size(), 1u);
    const sim::PoppedMenu& menu = wm().menus.back();
    EXPECT_EQ(menu.owner, "frmMain");
    EXPECT_EQ(menu.at, run.sim().pointer.position());
    // The items with a hotkey name it after a tab.
    EXPECT_EQ(menu.captions, (Names{"&Change Skin", "&Refresh Display", "-", "Co&py Colour\tCtrl+Alt+C", "Colour &Format",
                                    "Recent Co&lours", "&Hold\tCtrl+Alt+H", "&Mark Picked Pixel", "Pic&k Mode\tCtrl+Alt+P",
                                    "&Zoom", "Colo&ur Details...\tCtrl+Alt+D", "Se&t as Reference\tCtrl+Alt+R",
                                    "Sample S&ize", "C&olour Values", "Copy &View as Picture\tCtrl+Alt+S", "Save Vie&w...",
                                    "Palettes...", "-", "&About...", "-", "&Exit"}));
    // Nothing copied yet: no recent colours to offer.
    EXPECT_EQ(menu.enabled, (std::vector<bool>{true, true, true, true, true, false, true, true, true, true, true, true, true, true, true,
                                               true, true, true, true, true, true}));
}

TEST_F(Menu, DismissedChangesNothing) {
    const std::vector<std::string> callsBefore = wm().calls;
    popUp("");
    EXPECT_FALSE(app().frmAbout.loaded());
    EXPECT_FALSE(app().frmChangeSkin.loaded());
    EXPECT_TRUE(app().frmMain.enabled());
    EXPECT_EQ(wm().calls, callsBefore);
    EXPECT_TRUE(run.sim().dialogs.shown.empty());
    // The press that opened it is over: moving the pointer drags nothing.
    const forms::Rect before = app().frmMain.pixelBounds();
    run.sim().pointer.moveTo({300, 300});
    EXPECT_EQ(app().frmMain.pixelBounds(), before);
}

TEST_F(Menu, EachItemDoesItsJob) {
    popUp("&About...");
    ASSERT_TRUE(app().frmAbout.loaded());
    EXPECT_TRUE(app().frmAbout->visible());
    app().frmAbout->cmdOk.click();

    popUp("&Change Skin");
    ASSERT_TRUE(app().frmChangeSkin.loaded());
    EXPECT_TRUE(app().frmChangeSkin->visible());
    app().frmChangeSkin->cmdCancel.click();

    // Refresh Display reads the skin's files again: a changed picture shows.
    TestSkin changed;
    changed.main.fill(forms::rgb(1, 200, 3));
    changed.write(run.builtInSkinFolder(), "Rdx6g.ini");
    popUp("&Refresh Display");
    EXPECT_EQ(app().frmMain.surface().pixel(20, 20), forms::rgb(1, 200, 3));
    EXPECT_TRUE(run.sim().dialogs.shown.empty());

    wm().menuAnswers.push_back("&Exit");
    const forms::Rect& main = app().frmMain.pixelBounds();
    EXPECT_THROW(run.sim().pointer.click({main.x + 4, main.y + 3}, forms::vbRightButton), sim::ProgramEnded);
    EXPECT_EQ(run.sim().process.status, 0);
    EXPECT_FALSE(run.sim().settings.values().empty());  // the exit saved the settings
}

TEST_F(Menu, DisabledSkinItemsDoNothing) {
    app().frmMenu.mnuChangeSkin.setEnabled(false);
    app().frmMenu.mnuRefreshDisplay.setEnabled(false);
    TestSkin changed;
    changed.main.fill(forms::rgb(1, 200, 3));
    changed.write(run.builtInSkinFolder(), "Rdx6g.ini");
    popUp("&Change Skin");
    popUp("&Refresh Display");
    EXPECT_EQ(wm().menus.back().enabled,
              (std::vector<bool>{false, false, true, true, true, false, true, true, true, true, true, true, true, true, true,
                                 true, true, true, true, true, true}));
    EXPECT_FALSE(app().frmChangeSkin.loaded());
    EXPECT_NE(app().frmMain.surface().pixel(20, 20), forms::rgb(1, 200, 3));
    popUp("&About...");
    EXPECT_TRUE(app().frmAbout.loaded());
}

TEST_F(Menu, HoldMarkAndPickModeItemsShowAndChangeTheirState) {
    // As the menu shows it when it opens.
    auto checked = [this](const forms::MenuItem& item) {
        app().frmMain.popupMenu(app().frmMenu.mnuFile);
        return item.checked();
    };
    PickerState& m = *app().picker;
    EXPECT_FALSE(checked(m.mnuHold));
    EXPECT_TRUE(checked(m.mnuMarkPixel)) << "the mark is on by default";

    popUp("&Hold");
    EXPECT_TRUE(IsHeld(app()));
    EXPECT_TRUE(checked(m.mnuHold));
    popUp("&Hold");
    EXPECT_FALSE(IsHeld(app()));
    EXPECT_FALSE(checked(m.mnuHold));

    popUp("&Mark Picked Pixel");
    EXPECT_FALSE(app().picker->markPixel);
    EXPECT_FALSE(checked(m.mnuMarkPixel));

    popUp("Pic&k Mode");
    EXPECT_TRUE(InPickMode(app()));
    LeavePickMode(app());
}

TEST(MenuHotkeys, AHotkeyThatAnotherProgramHoldsIsShownAsTaken) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    run.sim().hotkeys.holdElsewhere({platform::modifier::kCtrl | platform::modifier::kAlt, "H"});
    run.sim().settings.set(platform::kCurrentUser, kMainKey, "HotkeyPick", {platform::kRegSz, std::string(1, '\0')});
    ASSERT_FALSE(run.start());
    run.app().frmMain.popupMenu(run.app().frmMenu.mnuFile);
    const PickerState& m = *run.app().picker;
    EXPECT_EQ(m.mnuHold.caption(), "&Hold\tCtrl+Alt+H (taken)");
    EXPECT_EQ(m.mnuPickMode.caption(), "Pic&k Mode") << "a hotkey turned off is not named";
    EXPECT_EQ(m.mnuCopyColour.caption(), "Co&py Colour\tCtrl+Alt+C");
}

TEST(MenuHotkeys, ACombinationOfSeveralActionsIsShownBesideTheOthersAsTheFirstOnes) {
    struct Case {
        const char* why;
        const char *copy, *hold, *pick;  // the settings' texts
        const char *copyCaption, *holdCaption, *pickCaption;
    };
    const Case kCases[] = {
        {"all three alike", "Ctrl+Alt+C", "ctrl+alt+c", "Alt+Ctrl+C", "Co&py Colour\tCtrl+Alt+C",
         "&Hold\tCtrl+Alt+C (also Copy Colour)", "Pic&k Mode\tCtrl+Alt+C (also Copy Colour)"},
        {"the first one off: the next one keeps it", "", "Ctrl+Alt+P", "Ctrl+Alt+P", "Co&py Colour",
         "&Hold\tCtrl+Alt+P", "Pic&k Mode\tCtrl+Alt+P (also Hold)"},
        {"the default of a later one", "Ctrl+Alt+P", "Ctrl+Alt+H", "Ctrl+Alt+Nothing", "Co&py Colour\tCtrl+Alt+P",
         "&Hold\tCtrl+Alt+H", "Pic&k Mode\tCtrl+Alt+P (invalid) (also Copy Colour)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        SimRun run;
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        const std::pair<const char*, const char*> texts[] = {{"HotkeyCopy", c.copy}, {"HotkeyHold", c.hold}, {"HotkeyPick", c.pick}};
        for (const auto& [name, text] : texts)
            run.sim().settings.set(platform::kCurrentUser, kMainKey, name, {platform::kRegSz, std::string(text) + '\0'});
        ASSERT_FALSE(run.start());
        run.app().frmMain.popupMenu(run.app().frmMenu.mnuFile);
        const PickerState& m = *run.app().picker;
        EXPECT_EQ(m.mnuCopyColour.caption(), c.copyCaption);
        EXPECT_EQ(m.mnuHold.caption(), c.holdCaption);
        EXPECT_EQ(m.mnuPickMode.caption(), c.pickCaption);
    }
}

TEST(MenuHotkeys, ASettingThatIsNoCombinationShowsTheDefaultInItsPlaceMarkedInvalid) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    const uint32_t ctrlAlt = platform::modifier::kCtrl | platform::modifier::kAlt;
    run.sim().hotkeys.holdElsewhere({ctrlAlt, "H"});
    for (const char* name : {"HotkeyCopy", "HotkeyHold"})
        run.sim().settings.set(platform::kCurrentUser, kMainKey, name, {platform::kRegSz, std::string("Ctrl+Alt+&") + '\0'});
    ASSERT_FALSE(run.start());
    run.app().frmMain.popupMenu(run.app().frmMenu.mnuFile);
    const PickerState& m = *run.app().picker;
    EXPECT_EQ(m.mnuCopyColour.caption(), "Co&py Colour\tCtrl+Alt+C (invalid)") << "the user's text is never a caption";
    EXPECT_EQ(m.mnuHold.caption(), "&Hold\tCtrl+Alt+H (invalid) (taken)") << "the default stands in, and is taken";
    EXPECT_EQ(m.mnuPickMode.caption(), "Pic&k Mode\tCtrl+Alt+P");
}
