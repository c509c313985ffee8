/*
 * Checks how a colour becomes text and how that text reaches the clipboard. The first tests call
 * the formatting and parsing functions directly; the others start a simulated program, put a
 * colour under the pointer, let a tick sample it and then copy through the swatch, the HTML
 * readout, a menu or the copy keys. A successful copy adds to the clipboard and to the recent
 * colours, and the readout, or a desktop notice when the window is out of sight, tells of it. The
 * chosen format, the custom template and the recent colours are written at the exit, so those
 * tests quit one run and feed its settings to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "app/modMain.h"
#include "chrome/shade_mode.h"
#include "picker/colour_formats.h"
#include "picker/copy_colour.h"
#include "picker/picker_state.h"
#include "picker/recent_colours.h"
#include "skins/modSkins.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;
using Texts = std::vector<std::string>;

namespace {

// Key under the current user that holds the settings. Tests put values here before start(), which
// reads them, and look at them again after QuitApp has written them.
const std::string kMain = "Software\\Orvek Software\\Lentix";
constexpr uint32_t kRegDword = 4;  // REG_DWORD

TEST(ColourFormats, EveryFormatOfEveryKindOfColour) {
    struct Case {
        const char* why;
        forms::Colour colour;
        const char *hex, *rgb, *plain, *hsl, *hex0x, *basic;
    };
    // The first row by hand: the largest channel is 60 and the smallest 26, so lightness is
    // 86/510, or 17%, saturation is 34/86, or 40%, and the hue is 240 + 60 * (26 - 43) / 34 = 210.
    // The last column has blue in the high byte and red in the low one, hence 3C2B1A. Among the
    // edges, (255, 0, 1) has a hue of about 359.76, which rounds to 360 and is written as 0; (120,
    // 1, 0) has 60 * 1/120 = 0.5, written as 1; (9, 7, 7) has a saturation of 2/16 = 12.5%,
    // written as 13.
    const Case kCases[] = {
        {"the worked example", rgb(26, 43, 60), "#1A2B3C", "rgb(26, 43, 60)", "26, 43, 60", "hsl(210, 40%, 17%)", "0x1A2B3C", "&H003C2B1A&"},
        {"black", rgb(0, 0, 0), "#000000", "rgb(0, 0, 0)", "0, 0, 0", "hsl(0, 0%, 0%)", "0x000000", "&H00000000&"},
        {"white", rgb(255, 255, 255), "#FFFFFF", "rgb(255, 255, 255)", "255, 255, 255", "hsl(0, 0%, 100%)", "0xFFFFFF", "&H00FFFFFF&"},
        {"mid grey", rgb(128, 128, 128), "#808080", "rgb(128, 128, 128)", "128, 128, 128", "hsl(0, 0%, 50%)", "0x808080", "&H00808080&"},
        {"dark grey", rgb(1, 1, 1), "#010101", "rgb(1, 1, 1)", "1, 1, 1", "hsl(0, 0%, 0%)", "0x010101", "&H00010101&"},
        {"red", rgb(255, 0, 0), "#FF0000", "rgb(255, 0, 0)", "255, 0, 0", "hsl(0, 100%, 50%)", "0xFF0000", "&H000000FF&"},
        {"yellow", rgb(255, 255, 0), "#FFFF00", "rgb(255, 255, 0)", "255, 255, 0", "hsl(60, 100%, 50%)", "0xFFFF00", "&H0000FFFF&"},
        {"green", rgb(0, 255, 0), "#00FF00", "rgb(0, 255, 0)", "0, 255, 0", "hsl(120, 100%, 50%)", "0x00FF00", "&H0000FF00&"},
        {"cyan", rgb(0, 255, 255), "#00FFFF", "rgb(0, 255, 255)", "0, 255, 255", "hsl(180, 100%, 50%)", "0x00FFFF", "&H00FFFF00&"},
        {"blue", rgb(0, 0, 255), "#0000FF", "rgb(0, 0, 255)", "0, 0, 255", "hsl(240, 100%, 50%)", "0x0000FF", "&H00FF0000&"},
        {"magenta", rgb(255, 0, 255), "#FF00FF", "rgb(255, 0, 255)", "255, 0, 255", "hsl(300, 100%, 50%)", "0xFF00FF", "&H00FF00FF&"},
        // The rounding edges: a hue just short of 360 is 0; exact halves go up.
        {"hue rounds up to a full turn", rgb(255, 0, 1), "#FF0001", "rgb(255, 0, 1)", "255, 0, 1", "hsl(0, 100%, 50%)", "0xFF0001", "&H000100FF&"},
        {"hue of exactly half a degree", rgb(120, 1, 0), "#780100", "rgb(120, 1, 0)", "120, 1, 0", "hsl(1, 100%, 24%)", "0x780100", "&H00000178&"},
        {"saturation of exactly 12.5 %", rgb(9, 7, 7), "#090707", "rgb(9, 7, 7)", "9, 7, 7", "hsl(0, 13%, 3%)", "0x090707", "&H00070709&"},
        {"lightness near a half", rgb(128, 127, 127), "#807F7F", "rgb(128, 127, 127)", "128, 127, 127", "hsl(0, 0%, 50%)", "0x807F7F", "&H007F7F80&"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ColourText(c.colour, ColourFormat::Hex), c.hex);
        EXPECT_EQ(ColourText(c.colour, ColourFormat::Rgb), c.rgb);
        EXPECT_EQ(ColourText(c.colour, ColourFormat::Plain), c.plain);
        EXPECT_EQ(ColourText(c.colour, ColourFormat::Hsl), c.hsl);
        EXPECT_EQ(ColourText(c.colour, ColourFormat::Hex0x), c.hex0x);
        EXPECT_EQ(ColourText(c.colour, ColourFormat::BasicLong), c.basic);
    }
}

TEST(ColourFormats, NamesAndTheStoredListReadBackAndABadEntryDropsOnlyItself) {
    // A format's name is also what the settings store, so a name that did not read back would lose
    // the user's choice at the next start.
    for (const ColourFormatEntry& e : ColourFormats()) EXPECT_EQ(FormatNamed(FormatName(e.format)), e.format);
    EXPECT_EQ(FormatNamed("RGB(r, g, b)"), std::nullopt) << "names are read as they are written";
    EXPECT_EQ(FormatNamed(""), std::nullopt);

    const std::vector<forms::Colour> list{rgb(26, 43, 60), rgb(255, 255, 255)};
    EXPECT_EQ(RecentColoursText(list), "#1A2B3C,#FFFFFF");
    EXPECT_EQ(RecentColoursFrom("#1A2B3C,#FFFFFF"), list);
    // Stored lists are written with capital digits, but small ones are read as well.
    EXPECT_EQ(RecentColoursFrom("#1a2b3c,#ffffff"), list);
    EXPECT_EQ(RecentColoursFrom("#1A2B3C,#1A2B3C,#FFFFFF"), list) << "a colour once";
    // An entry that is no colour drops itself, and only itself.
    const forms::Colour c = rgb(26, 43, 60), white = rgb(255, 255, 255);
    // An entry needs the # and exactly six hex digits, and only a comma parts entries. A blank is
    // not trimmed, so "#1A2B3C ,#FFFFFF" loses its first colour and keeps white, while a semicolon
    // makes the whole text one bad entry and leaves nothing.
    const std::pair<const char*, std::vector<forms::Colour>> kDamaged[] = {
        {"#1A2B3C,", {c}}, {",#1A2B3C", {c}}, {"#1A2B3C,#GGGGGG", {c}}, {"#GGGGGG,#1A2B3C,#FFFFFF", {c, white}},
        {"1A2B3C", {}}, {"#1A2B3", {}}, {"#1A2B3C;#FFFFFF", {}}, {"#1A2B3C ,#FFFFFF", {white}}, {",,,", {}},
    };
    for (const auto& [text, colours] : kDamaged) EXPECT_EQ(RecentColoursFrom(text), colours) << text;
    std::string twelve;
    // The twelve reds, 0 to 11, all differ, so only the limit of ten can shorten the list, not the
    // dropping of duplicates.
    for (int i = 0; i < 12; ++i) twelve += (i ? "," : "") + ColourText(rgb(i, 0, 0), ColourFormat::Hex);
    EXPECT_EQ(RecentColoursFrom(twelve).size(), 10u);
}

// A started program over a desktop whose pixel under the pointer the test sets.
class CopyColour : public ::testing::Test {
protected:
    // The skin has to lie in its folder before start() loads it. The pointer is parked on the
    // pixel that show() paints, and click() and menu() bring it back there.
    void SetUp() override {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        run.sim().desktop.setCursor({100, 100});
        ASSERT_FALSE(run.start());
    }
    FrmMain& f() { return run.app().frmMain; }
    const Texts& clipboard() { return run.sim().clipboard.texts; }
    // The pointer reads the colour, then the user clicks a control of the main window and
    // the pointer goes back over the colour.
    void show(forms::Colour c) {
        run.sim().desktop.setPixel({100, 100}, c);
        // The tick is what samples the pixel; without it the readouts and the swatch would keep
        // the colour before.
        run.ticks(1);
    }
    void click(const forms::Control& control) {
        const forms::Rect& main = f().pixelBounds();
        // A control's position counts from the corner of the main window, so adding the window's
        // own corner gives a screen point, and the extra 1 puts the click inside the control. The
        // pointer then has to leave the window, or the next tick would sample the place clicked.
        run.sim().pointer.click({main.x + static_cast<int32_t>(control.left()) + 1, main.y + static_cast<int32_t>(control.top()) + 1});
        run.sim().desktop.setCursor({100, 100});
    }
    // The right button on the Move button, with the user's answer to the menu.
    void menu(const std::string& answer) {
        // The answer has to be queued before the click, because the menu opens and takes it while
        // the click is handled. It is the item's full path, with a slash after the submenu and the
        // ampersands of the captions; an empty answer chooses nothing and serves to record the
        // menu for lastMenu().
        run.sim().windows.menuAnswers.push_back(answer);
        const forms::Rect& main = f().pixelBounds();
        run.sim().pointer.click({main.x + 4, main.y + 3}, forms::vbRightButton);
        run.sim().desktop.setCursor({100, 100});
    }
    // Shows the menu as it was when it opened. A choice made in it is seen only after the menu is
    // opened once more, which is why tests call menu("") after choosing.
    const sim::PoppedMenu& lastMenu() { return run.sim().windows.menus.back(); }
    SimRun run;
};

}  // namespace

TEST_F(CopyColour, TheSwatchTheHtmlReadoutAndTheMenuCopyTheColourShown) {
    show(rgb(26, 43, 60));
    click(f().picColor);
    // The simulated clipboard keeps each text it was given, so comparing the whole list also shows
    // that one click copies once.
    EXPECT_EQ(clipboard(), (Texts{"#1A2B3C"}));
    show(rgb(255, 128, 0));
    click(f().lblHTML);
    EXPECT_EQ(clipboard(), (Texts{"#1A2B3C", "#FF8000"}));
    show(rgb(1, 2, 3));
    menu("Co&py Colour");
    EXPECT_EQ(clipboard(), (Texts{"#1A2B3C", "#FF8000", "#010203"}));
}

TEST_F(CopyColour, TheReadoutSaysCopiedForASecondAndThenTheValueAgain) {
    show(rgb(26, 43, 60));
    click(f().picColor);
    EXPECT_EQ(f().lblHTML.caption(), "Copied");
    // The feedback lasts 20 ticks: after 19 the word still stands, and the one after that brings
    // the value back. A duration one tick shorter or longer fails one of the two checks.
    run.ticks(19);
    EXPECT_EQ(f().lblHTML.caption(), "Copied") << "the ticks of the second do not write over it";
    EXPECT_EQ(f().lblRed.caption(), "26") << "the other readouts go on";
    run.ticks(1);
    EXPECT_EQ(f().lblHTML.caption(), "#1A2B3C");
    show(rgb(0, 0, 0));
    EXPECT_EQ(f().lblHTML.caption(), "#000000");
}

TEST_F(CopyColour, FromTheTrayTheFeedbackEndsOnTheLastValueTheWindowShowed) {
    show(rgb(26, 43, 60));
    click(f().lblMinimize);
    ASSERT_EQ(f().windowState(), forms::WindowState::Minimized);
    // The tray opens its menu on the right button's down message, so here too the answer must be
    // waiting before notify() is called.
    run.sim().windows.menuAnswers.push_back("Co&py Colour");
    run.sim().tray.notify(platform::mouse_message::kRightDown);
    EXPECT_EQ(clipboard(), (Texts{"#1A2B3C"}));
    EXPECT_EQ(f().lblHTML.caption(), "Copied");
    // The tick reads nothing while the window is in the tray; the feedback still ends.
    run.ticks(kFeedbackTicks);
    EXPECT_EQ(f().lblHTML.caption(), "#1A2B3C");
}

TEST_F(CopyColour, AColourThatCannotBeReadOrAClipboardThatRefusesCopiesNothingAndSaysWhy) {
    // A readable colour comes first so that the swatch holds an old value that a copy could
    // wrongly take once the screen cannot be read.
    show(rgb(26, 43, 60));
    run.sim().desktop.setUnreadable(true);
    run.ticks(1);
    ASSERT_EQ(f().lblRed.caption(), "-");
    click(f().picColor);
    EXPECT_TRUE(clipboard().empty()) << "the swatch's older colour is not what the readouts show";
    EXPECT_EQ(f().lblHTML.caption(), "No colour");
    run.ticks(kFeedbackTicks);
    EXPECT_EQ(f().lblHTML.caption(), "-");

    run.sim().desktop.setUnreadable(false);
    run.ticks(1);
    // The screen can be read again here, so the clipboard alone makes this copy fail, and the
    // readout gives a different word for it than for a missing colour.
    run.sim().clipboard.refuses = true;
    click(f().picColor);
    EXPECT_EQ(f().lblHTML.caption(), "Not copied");
    EXPECT_TRUE(run.app().picker->recentColours.empty()) << "a colour that was not copied is not recent";
}

TEST_F(CopyColour, TheFormatSubmenuHasOneCheckedChoiceThatTheCopiesFollow) {
    menu("");
    // In a menu caption a doubled ampersand stands for one that is shown, so the last path is the
    // item seen as &H00BBGGRR&, and its copied text has single ampersands.
    const Texts formats{"Colour &Format/#RRGGBB", "Colour &Format/rgb(r, g, b)", "Colour &Format/r, g, b",
                        "Colour &Format/hsl(h, s%, l%)", "Colour &Format/0xRRGGBB", "Colour &Format/&&H00BBGGRR&&"};
    for (const std::string& path : formats)
        EXPECT_NE(std::find(lastMenu().paths.begin(), lastMenu().paths.end(), path), lastMenu().paths.end()) << path;
    // The picked pixel's mark, on by default, the zoom's stop, the sample's size and the colour
    // values are the other checked items.
    EXPECT_EQ(lastMenu().checked, (Texts{"Colour &Format/#RRGGBB", "&Mark Picked Pixel", "&Zoom/100%", "Sample S&ize/&1 Pixel",
                                         "C&olour Values/As on the &Screen"}));

    // The paths, the copied texts and the feedback words go by the same index, so a format added
    // to one list needs the same place in the other two.
    const char* kCopied[] = {"#1A2B3C", "rgb(26, 43, 60)", "26, 43, 60", "hsl(210, 40%, 17%)", "0x1A2B3C", "&H003C2B1A&"};
    // The readout shows #RRGGBB, so the word after a copy names any other format.
    const char* kFeedback[] = {"Copied", "Copied rgb", "Copied r,g,b", "Copied hsl", "Copied 0x", "Copied &H"};
    show(rgb(26, 43, 60));
    for (size_t i = 0; i < formats.size(); ++i) {
        // The first call chooses the format, the second opens the menu again to see the marks.
        // Comparing the full list of checked items shows that the mark left the format chosen
        // before.
        menu(formats[i]);
        menu("");
        EXPECT_EQ(lastMenu().checked, (Texts{formats[i], "&Mark Picked Pixel", "&Zoom/100%", "Sample S&ize/&1 Pixel",
                                             "C&olour Values/As on the &Screen"}));
        click(f().picColor);
        EXPECT_EQ(clipboard().back(), kCopied[i]);
        EXPECT_EQ(f().lblHTML.caption(), kFeedback[i]);
    }
}

TEST_F(CopyColour, ACopyWithTheWindowHiddenIsToldByANoticeOfTheDesktopsAndOneInSightIsNot) {
    using Notices = std::vector<std::pair<std::string, std::string>>;
    // Reduces the notices shown so far to title and text. It builds a new list at each call, so it
    // can be asked again after each copy.
    const auto notices = [this] {
        Notices all;
        for (const auto& n : run.sim().notifications.shown) all.emplace_back(n.title, n.text);
        return all;
    };
    const platform::KeyCombination copyKeys{platform::modifier::kCtrl | platform::modifier::kAlt, "C"};
    // A format other than the default shows that a notice carries the very text copied, where the
    // readout has only the short word "Copied rgb".
    menu("Colour &Format/rgb(r, g, b)");
    show(rgb(26, 43, 60));
    click(f().picColor);
    ASSERT_TRUE(run.sim().hotkeys.press(copyKeys));
    EXPECT_EQ(clipboard().size(), 2u);
    EXPECT_TRUE(notices().empty()) << "the readout shows a copy with the window in sight";

    click(f().lblMinimize);
    ASSERT_FALSE(f().visible());
    ASSERT_TRUE(run.sim().hotkeys.press(copyKeys));
    EXPECT_EQ(notices(), (Notices{{"Lentix", "Copied rgb(26, 43, 60)"}}));
    run.sim().windows.menuAnswers.push_back("Co&py Colour");
    run.sim().tray.notify(platform::mouse_message::kRightDown);
    EXPECT_EQ(notices().size(), 2u) << "the tray's menu copies out of sight too";

    RestoreMain(run.app());
    // A shaded window counts as out of sight, although it was restored from the tray just before.
    // No tick is run after the pixel changes, yet the notice names the new colour, so the copy
    // keys must take the pixel as it is when they are pressed.
    EnterShade(run.app());
    run.sim().desktop.setPixel({100, 100}, rgb(1, 2, 3));
    ASSERT_TRUE(run.sim().hotkeys.press(copyKeys));
    EXPECT_EQ(notices().back(), (std::pair<std::string, std::string>{"Lentix", "Copied rgb(1, 2, 3)"})) << "from the shade";

    run.sim().clipboard.refuses = true;
    ASSERT_TRUE(run.sim().hotkeys.press(copyKeys));
    // Three is the count from before: one from the keys in the tray, one from the tray's menu and
    // one from the shade.
    EXPECT_EQ(notices().size(), 3u) << "nothing went to the clipboard, so nothing is told as copied";
}

TEST(CopyNotice, TheSettingTurnsTheNoticesOffAndIsKeptAtTheExit) {
    struct Case {
        const char* why;
        std::optional<std::string> stored;
        bool told;
        const char* written;
    };
    // Only the stored text "False" turns the notices off. Other text counts as on and is replaced
    // at the exit, so "false" is written back as "True".
    const Case kCases[] = {
        {"on by default", std::nullopt, true, "True"},
        {"turned off", "False", false, "False"},
        {"only the exact text turns it off", "false", true, "True"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        SimRun run;
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        // Registry texts are kept with their closing null character, so one is added to the stored
        // value here and to the expected value below.
        if (c.stored) run.sim().settings.set(platform::kCurrentUser, kMain, "CopyNotice", {platform::kRegSz, *c.stored + '\0'});
        ASSERT_FALSE(run.start());
        // A notice is due only while the window is out of sight, so without this step all three
        // cases would show none.
        MinimizeToTray(run.app());
        ASSERT_TRUE(run.sim().hotkeys.press({platform::modifier::kCtrl | platform::modifier::kAlt, "C"}));
        // The setting silences the notice, not the copy: the text reaches the clipboard in each
        // case.
        ASSERT_EQ(run.sim().clipboard.texts.size(), 1u);
        EXPECT_EQ(run.sim().notifications.shown.size(), c.told ? 1u : 0u);
        // In the simulation the end of the program arrives as an exception. The settings are
        // written before it is thrown, so the store can be read on the next line.
        EXPECT_THROW(QuitApp(run.app()), sim::ProgramEnded);
        EXPECT_EQ(run.sim().settings.query(platform::kCurrentUser, kMain, "CopyNotice")->data, std::string(c.written) + '\0');
    }
}

TEST_F(CopyColour, RecentColoursNewestFirstEachOnceTenAtMostAndCopiedAgainInTheFormatChosen) {
    // Copying 1, 2 and 1 again must move the first colour to the front, not add it a second time,
    // which leaves 1 and then 2.
    for (forms::Colour c : {rgb(1, 0, 0), rgb(2, 0, 0), rgb(1, 0, 0)}) {
        show(c);
        click(f().picColor);
    }
    menu("");
    // The index is the place of the Recent Colours entry in the menu. An item inserted before it
    // shifts the index here and in the last check of this test.
    EXPECT_EQ(lastMenu().enabled[5], true);
    const Texts two{"Recent Co&lours/#010000", "Recent Co&lours/#020000"};
    Texts recent;
    for (const std::string& p : lastMenu().paths)
        if (p.starts_with("Recent Co&lours/#")) recent.push_back(p);
    EXPECT_EQ(recent, two) << "the colour copied again comes first, once";
    EXPECT_EQ(lastMenu().pictured, two) << "each with its swatch";

    // Ten new reds, 3 to 12, fill the list and push out the 1 and the 2 from before, which leaves
    // 12 in front and 3 at the end.
    for (uint32_t i = 3; i <= 12; ++i) {
        show(rgb(i, 0, 0));
        click(f().picColor);
    }
    // A reference, not a copy, so the checks further down see the list as the later menu choices
    // change it.
    const auto& list = run.app().picker->recentColours;
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front(), rgb(12, 0, 0));
    EXPECT_EQ(list.back(), rgb(3, 0, 0));

    // In the format chosen, the texts of the menu and of the copy both.
    menu("Colour &Format/&&H00BBGGRR&&");
    // Red 5 sits in the low byte in this format, hence 00000005. Choosing a recent colour copies
    // it again and so moves it to the front, and the list stays at ten.
    menu("Recent Co&lours/&&H00000005&&");
    EXPECT_EQ(clipboard().back(), "&H00000005&");
    EXPECT_EQ(list.front(), rgb(5, 0, 0));
    EXPECT_EQ(list.size(), 10u);

    menu("Recent Co&lours/&Clear Recent Colours");
    EXPECT_TRUE(list.empty());
    menu("");
    EXPECT_EQ(lastMenu().enabled[5], false) << "nothing left to offer";
}

TEST_F(CopyColour, TheFormatAndTheRecentColoursSurviveTheExit) {
    show(rgb(26, 43, 60));
    click(f().picColor);
    show(rgb(255, 255, 255));
    click(f().picColor);
    menu("Colour &Format/hsl(h, s%, l%)");
    EXPECT_THROW(QuitApp(run.app()), sim::ProgramEnded);
    EXPECT_EQ(run.sim().settings.query(platform::kCurrentUser, kMain, "CopyFormat")->data, std::string("hsl(h, s%, l%)") + '\0');
    // The list is stored as #RRGGBB, newest first, even though the chosen format is hsl, so it can
    // be read back whatever format is in use.
    EXPECT_EQ(run.sim().settings.query(platform::kCurrentUser, kMain, "RecentColours")->data, std::string("#FFFFFF,#1A2B3C") + '\0');

    // The next run reads them back from the same store.
    SimRun next;
    TestSkin().write(next.builtInSkinFolder(), "Rdx6g.ini");
    // Each run has its own simulated store, so the values are carried over by hand, and this has
    // to happen before next.start() reads them.
    for (const auto& v : run.sim().settings.values()) next.sim().settings.set(platform::kCurrentUser, v.keyPath, v.name, v.value);
    ASSERT_FALSE(next.start());
    EXPECT_EQ(next.app().picker->copyFormat, ColourFormat::Hsl);
    EXPECT_EQ(next.app().picker->recentColours, (std::vector<forms::Colour>{rgb(255, 255, 255), rgb(26, 43, 60)}));
    next.app().frmMain.popupMenu(next.app().frmMenu.mnuFile);
    const auto formats = ColourFormats();
    // The submenu's items stand in the order of ColourFormats(), so the position found in the
    // table is also the index of the menu item.
    const auto hsl = std::find_if(formats.begin(), formats.end(), [](const ColourFormatEntry& e) { return e.format == ColourFormat::Hsl; });
    EXPECT_TRUE(next.app().picker->mnuFormat[static_cast<size_t>(hsl - formats.begin())].checked());
    EXPECT_TRUE(next.app().picker->mnuRecentColours.enabled());
    EXPECT_EQ(next.app().picker->mnuRecentColour[0].caption(), "hsl(0, 0%, 100%)");
}

TEST(CopySettings, ValuesThatCannotBeReadGiveTheDefaults) {
    struct Case {
        const char* why;
        platform::StoredValue format, recent;
    };
    // The first row has the right type but texts that mean nothing here, "HSL" not being the full
    // name of the format. The second has the wrong type, whose four bytes must not be taken for
    // text. Neither may stop the program from starting.
    const Case kCases[] = {
        {"names of no format and no list", {platform::kRegSz, std::string("HSL") + '\0'}, {platform::kRegSz, std::string("red") + '\0'}},
        {"numbers in place of texts", {kRegDword, std::string(4, '\1')}, {kRegDword, std::string(4, '\1')}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        SimRun run;
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        run.sim().settings.set(platform::kCurrentUser, kMain, "CopyFormat", c.format);
        run.sim().settings.set(platform::kCurrentUser, kMain, "RecentColours", c.recent);
        ASSERT_FALSE(run.start());
        EXPECT_EQ(run.app().picker->copyFormat, ColourFormat::Hex);
        EXPECT_TRUE(run.app().picker->recentColours.empty());
        run.app().frmMain.popupMenu(run.app().frmMenu.mnuFile);
        EXPECT_TRUE(run.app().picker->mnuFormat[0].checked());
        EXPECT_FALSE(run.app().picker->mnuRecentColours.enabled());
    }
}

TEST_F(CopyColour, TheNotationsAreCopiedInTheirGroupsOfTheSubmenu) {
    menu("");
    Texts submenu;
    // The prefix is 15 characters long, so cutting it off leaves the bare captions. Separators are
    // recorded as "-", which lets the comparison below check the grouping along with the order.
    for (const std::string& p : lastMenu().paths)
        if (p.starts_with("Colour &Format/")) submenu.push_back(p.substr(15));
    EXPECT_EQ(submenu, (Texts{"#RRGGBB", "#rrggbb", "RRGGBB", "0xRRGGBB", "&&H00BBGGRR&&", "-",
                              "rgb(r, g, b)", "r, g, b", "r, g, b (0-1)", "-",
                              "hsl(h, s%, l%)", "hsv(h, s%, v%)", "cmyk(c%, m%, y%, k%)", "-",
                              "oklch(L% C H)", "oklab(L% a b)", "lch(L C H)", "lab(L a b)", "-",
                              "name", "Custom..."}));

    struct Case {
        const char* item;
        const char* copied;
        const char* feedback;
    };
    // Pure red makes the rows easy to check against each other: oklab's a and b of 0.225 and 0.126
    // give the chroma sqrt(0.225² + 0.126²) = 0.258 that oklch shows, and lab's pair gives the
    // 106.84 of lch in the same way. The 0-1 notation keeps its three decimals, as in 1.000, while
    // lab drops a closing zero and writes 80.8.
    const Case kCases[] = {
        {"#rrggbb", "#ff0000", "Copied #rgb"},
        {"RRGGBB", "FF0000", "Copied RGB"},
        {"r, g, b (0-1)", "1.000, 0.000, 0.000", "Copied 0-1"},
        {"hsv(h, s%, v%)", "hsv(0, 100%, 100%)", "Copied hsv"},
        {"cmyk(c%, m%, y%, k%)", "cmyk(0%, 100%, 100%, 0%)", "Copied cmyk"},
        {"oklch(L% C H)", "oklch(62.8% 0.258 29.23)", "Copied oklch"},
        {"oklab(L% a b)", "oklab(62.8% 0.225 0.126)", "Copied oklab"},
        {"lch(L C H)", "lch(54.29 106.84 40.86)", "Copied lch"},
        {"lab(L a b)", "lab(54.29 80.8 69.89)", "Copied lab"},
        {"name", "red", "Copied name"},
    };
    show(rgb(255, 0, 0));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        menu(std::string("Colour &Format/") + c.item);
        click(f().picColor);
        EXPECT_EQ(clipboard().back(), c.copied);
        EXPECT_EQ(f().lblHTML.caption(), c.feedback);
        // The caption without its submenu has to be the format's name as well.
        EXPECT_EQ(FormatName(run.app().picker->copyFormat), std::string(c.item));
    }
    // The recent colours' items are written in the format too.
    menu("");
    EXPECT_NE(std::find(lastMenu().paths.begin(), lastMenu().paths.end(), "Recent Co&lours/red"), lastMenu().paths.end());
}

TEST_F(CopyColour, TheCustomFormatTakesATemplateCheckedAsItIsTyped) {
    sim::Dialogs& dialogs = run.sim().dialogs;
    show(rgb(26, 43, 60));
    // The braces hold the texts typed one after the other, and the flag says whether the box is
    // then accepted. The unfinished "{r" is judged while typing only; the last text is the one
    // taken.
    dialogs.textAnswers.push_back({{"{r", "{r}-{HEX} {name}"}, true});
    menu("Colour &Format/Custom...");
    ASSERT_EQ(dialogs.textsAsked.size(), 1u);
    const sim::TextAsked& asked = dialogs.textsAsked[0];
    EXPECT_EQ(asked.title, "Custom Colour Format");
    EXPECT_NE(asked.prompt.find("{r} {g} {b} {rf}"), std::string::npos) << asked.prompt;
    EXPECT_NE(asked.prompt.find("{okH} {name}"), std::string::npos) << asked.prompt;
    // The first offer, then each text as typed, shown with the colour the swatch shows.
    EXPECT_EQ(asked.text, "rgb({r} {g} {b})");
    ASSERT_EQ(asked.checks.size(), 3u);
    EXPECT_EQ(asked.checks[0].preview, "rgb(26 43 60)");
    // Places in a template are counted from 1, so a brace at the very start is character 1.
    EXPECT_EQ(asked.checks[1].problem, "The { at character 1 is not closed; write {{ for a brace.");
    // #1A2B3C is not itself a named colour. The field gives the name found for it bare, where the
    // swatch's tooltip would put an almost-equal sign before it.
    EXPECT_EQ(asked.checks[2].preview, "26-1A2B3C midnightblue");
    EXPECT_EQ(asked.checks[2].problem, "");

    click(f().picColor);
    EXPECT_EQ(clipboard().back(), "26-1A2B3C midnightblue");
    EXPECT_EQ(f().lblHTML.caption(), "Copied custom");
    menu("");
    EXPECT_EQ(lastMenu().checked, (Texts{"Colour &Format/Custom...", "&Mark Picked Pixel", "&Zoom/100%", "Sample S&ize/&1 Pixel",
                                         "C&olour Values/As on the &Screen"}));

    // The box opens again on the template in use.
    menu("Colour &Format/Custom...");
    // No text answer was queued for this second box, and the simulated dialog then acts as if the
    // user had cancelled.
    ASSERT_EQ(dialogs.textsAsked.size(), 2u);
    EXPECT_EQ(dialogs.textsAsked[1].text, "{r}-{HEX} {name}");
    EXPECT_EQ(run.app().picker->copyFormat, ColourFormat::Custom) << "a cancelled box changes nothing";
}

TEST_F(CopyColour, ABadTemplateIsRefusedByNameAndTheFormatStays) {
    sim::Dialogs& dialogs = run.sim().dialogs;
    // A format other than the default is chosen first, so that keeping it can be told apart from
    // falling back to #RRGGBB.
    menu("Colour &Format/hsl(h, s%, l%)");
    struct Case {
        const char* typed;
        const char* message;
    };
    // The places can be counted out: in "rgb({r}, {gg}, {b})" the brace before gg is the tenth
    // character, and in "{r}}" the second closing brace is the fourth.
    const Case kCases[] = {
        {"rgb({r}, {gg}, {b})", "The custom format was not taken. {gg} at character 10 is no field."},
        {"{r}}", "The custom format was not taken. The } at character 4 closes no {; write }} for a brace."},
        {"", "The custom format was not taken. The template is empty."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        // The box is accepted with the bad text in it, so the refusal has to come afterwards, as a
        // critical message, and must leave the format alone.
        dialogs.textAnswers.push_back({{c.typed}, true});
        menu("Colour &Format/Custom...");
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().text, c.message);
        EXPECT_EQ(dialogs.shown.back().style, platform::kStyleCritical);
        EXPECT_EQ(run.app().picker->copyFormat, ColourFormat::Hsl);
    }
    // A good template typed and then cancelled is not taken either.
    dialogs.textAnswers.push_back({{"{HEX}"}, false});
    // The count is taken before the cancelled box, since messages from the cases above are still
    // in the list.
    const size_t boxes = dialogs.shown.size();
    menu("Colour &Format/Custom...");
    EXPECT_EQ(dialogs.shown.size(), boxes);
    EXPECT_EQ(run.app().picker->copyFormat, ColourFormat::Hsl);
}

TEST(CustomFormat, BeforeAnyColourWasReadThePreviewSaysSo) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    // Set before the start, so that no sample can succeed and there is no older colour for the
    // preview to use.
    run.sim().desktop.setUnreadable(true);
    ASSERT_FALSE(run.start());
    run.ticks(1);
    // Custom... is the last item of the submenu, so back() reaches it, and calling its handler
    // opens the box without going through the menu.
    run.app().picker->mnuFormat.back().onClick();
    ASSERT_EQ(run.sim().dialogs.textsAsked.size(), 1u);
    EXPECT_EQ(run.sim().dialogs.textsAsked[0].checks[0].preview, "(no colour read yet)");
}

TEST_F(CopyColour, TheSwatchsTooltipNamesTheColourAfterTheSkinsWords) {
    const forms::PictureBox& swatch = f().picColor;
    show(rgb(0x46, 0x82, 0xB4));
    EXPECT_EQ(swatch.toolTipText(), "Swatch: steelblue");
    // #4682B4 is steelblue itself; one step more of blue is only close to it, so the almost-equal
    // sign comes before the name.
    show(rgb(0x46, 0x82, 0xB5));
    EXPECT_EQ(swatch.toolTipText(), "Swatch: \u2248 steelblue");
    // A skin loaded again gives the tooltip its own words, which the name follows.
    TestSkin other;
    // The last field of the entry holds the tooltip's words. The name must follow the new words,
    // not pile up behind the text that the tooltip showed before.
    other.set("General", "Color", "28,12,5,5,Panel,Colour here");
    other.write(run.app().defs.CurrentSkinPath, run.app().defs.CurrentSkinFile);
    ReloadSkin(run.app(), run.app().defs.CurrentSkinPath, run.app().defs.CurrentSkinFile);
    // The tooltip is checked after a fresh sample, because it is the sampled colour that puts a
    // name behind the skin's words.
    show(rgb(0, 0, 0));
    EXPECT_EQ(swatch.toolTipText(), "Colour here: black");
    // A skin with no words for the swatch leaves the name alone.
    other.set("General", "Color", "28,12,5,5,Panel,");
    other.write(run.app().defs.CurrentSkinPath, run.app().defs.CurrentSkinFile);
    ReloadSkin(run.app(), run.app().defs.CurrentSkinPath, run.app().defs.CurrentSkinFile);
    show(rgb(255, 255, 255));
    // With no words from the skin the colon goes too, and only the name is left.
    EXPECT_EQ(swatch.toolTipText(), "white");
}

TEST(CopySettings, TheCustomFormatAndItsTemplateSurviveTheExit) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    ASSERT_FALSE(run.start());
    run.sim().dialogs.textAnswers.push_back({{"{HEX}!"}, true});
    run.app().picker->mnuFormat.back().onClick();
    EXPECT_THROW(QuitApp(run.app()), sim::ProgramEnded);
    // The format and its template are two separate settings, and the next run needs both: the
    // first says that a template is in use, the second holds it.
    EXPECT_EQ(run.sim().settings.query(platform::kCurrentUser, kMain, "CopyFormat")->data, std::string("Custom...") + '\0');
    EXPECT_EQ(run.sim().settings.query(platform::kCurrentUser, kMain, "CopyTemplate")->data, std::string("{HEX}!") + '\0');

    SimRun next;
    TestSkin().write(next.builtInSkinFolder(), "Rdx6g.ini");
    for (const auto& v : run.sim().settings.values()) next.sim().settings.set(platform::kCurrentUser, v.keyPath, v.name, v.value);
    ASSERT_FALSE(next.start());
    EXPECT_EQ(next.app().picker->copyFormat, ColourFormat::Custom);
    // The colour is handed over directly, so this run needs no pixel and no tick. The template
    // "{HEX}!" turns it into 1A2B3C!.
    CopyColourValue(next.app(), rgb(26, 43, 60));
    EXPECT_EQ(next.sim().clipboard.texts.back(), "1A2B3C!");
}

// The two settings part ways here. The format falls back to #RRGGBB and is written so at the exit,
// while the template goes back as it was read, so the user can open the box, correct the text and
// choose it again.
TEST(CopySettings, AStoredTemplateThatCannotBeReadLeavesTheDefaultAndIsKeptToMend) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    run.sim().settings.set(platform::kCurrentUser, kMain, "CopyFormat", {platform::kRegSz, std::string("Custom...") + '\0'});
    run.sim().settings.set(platform::kCurrentUser, kMain, "CopyTemplate", {platform::kRegSz, std::string("{nope}") + '\0'});
    ASSERT_FALSE(run.start());
    EXPECT_EQ(run.app().picker->copyFormat, ColourFormat::Hex);
    // The box offers it as it was, and it is written back unchanged.
    run.app().picker->mnuFormat.back().onClick();
    ASSERT_EQ(run.sim().dialogs.textsAsked.size(), 1u);
    EXPECT_EQ(run.sim().dialogs.textsAsked[0].text, "{nope}");
    // The text offered is checked as soon as the box opens, so the user sees what is wrong before
    // typing anything.
    EXPECT_EQ(run.sim().dialogs.textsAsked[0].checks[0].problem, "{nope} at character 1 is no field.");
    EXPECT_THROW(QuitApp(run.app()), sim::ProgramEnded);
    EXPECT_EQ(run.sim().settings.query(platform::kCurrentUser, kMain, "CopyFormat")->data, std::string("#RRGGBB") + '\0');
    EXPECT_EQ(run.sim().settings.query(platform::kCurrentUser, kMain, "CopyTemplate")->data, std::string("{nope}") + '\0');
}
