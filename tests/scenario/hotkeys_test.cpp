#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>
#include <string>

#include "app/modMain.h"
#include "chrome/shade_mode.h"
#include "picker/hold.h"
#include "hotkeys/hotkey_table.h"
#include "hotkeys/key_combination.h"
#include "picker/hotkeys.h"
#include "picker/pick_mode.h"
#include "support/sim_run.h"

using platform::KeyCombination;
using testing_support::SimRun;
using testing_support::TestSkin;
namespace modifier = platform::modifier;

namespace {

const char* const kMainKey = "Software\\Orvek Software\\Lentix";
constexpr uint32_t kCtrlAlt = modifier::kCtrl | modifier::kAlt;

struct Started {
    // The settings a test stores before the start.
    explicit Started(const std::function<void(sim::Platform&)>& before = {}) {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        if (before) before(run.sim());
        started = !run.start();
    }
    Lentix& app() { return run.app(); }
    SimRun run;
    bool started = false;
};

void storeText(sim::Platform& sim, const char* name, const std::string& text) {
    sim.settings.set(platform::kCurrentUser, kMainKey, name, {platform::kRegSz, text + '\0'});
}

}  // namespace

TEST(KeyCombinationText, ReadsWhatAUserWritesAndRefusesWhatWouldTakeAnOrdinaryKey) {
    struct Case {
        const char* why;
        const char* text;
        std::optional<KeyCombination> keys;
    };
    const Case kCases[] = {
        {"the default form", "Ctrl+Alt+C", KeyCombination{kCtrlAlt, "C"}},
        {"any case, spaces around the parts", " ctrl + SHIFT + p ", KeyCombination{modifier::kCtrl | modifier::kShift, "P"}},
        {"Control and Win are other names", "Control+Win+F12", KeyCombination{modifier::kCtrl | modifier::kSuper, "F12"}},
        {"a digit", "Alt+7", KeyCombination{modifier::kAlt, "7"}},
        {"a key alone takes it from every program", "C", std::nullopt},
        {"Shift alone takes a capital letter", "Shift+C", std::nullopt},
        {"no key", "Ctrl+Alt+", std::nullopt},
        {"a modifier twice", "Ctrl+Ctrl+C", std::nullopt},
        {"an unknown modifier", "Hyper+C", std::nullopt},
        {"a key that is no letter, digit or F1 to F12", "Ctrl+F13", std::nullopt},
        {"F0 is no key", "Ctrl+F0", std::nullopt},
        {"a word is no key", "Ctrl+Alt+Copy", std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ReadKeyCombination(c.text), c.keys);
        if (c.keys) {
            EXPECT_EQ(ReadKeyCombination(KeyCombinationText(*c.keys)), c.keys) << "the text reads back";
        }
    }
}

TEST(Hotkeys, TheDefaultsAreHeldAndEachCallsItsAction) {
    Started s;
    ASSERT_TRUE(s.started);
    auto& hotkeys = s.run.sim().hotkeys;
    for (const HotkeyAction a : {HotkeyAction::Copy, HotkeyAction::Hold, HotkeyAction::Pick}) EXPECT_TRUE(HotkeyAvailable(s.app(), PickerHotkey(s.app(), a)));
    EXPECT_EQ(HotkeyText(s.app(), PickerHotkey(s.app(), HotkeyAction::Copy)), "Ctrl+Alt+C");
    EXPECT_EQ(HotkeyText(s.app(), PickerHotkey(s.app(), HotkeyAction::Hold)), "Ctrl+Alt+H");
    EXPECT_EQ(HotkeyText(s.app(), PickerHotkey(s.app(), HotkeyAction::Pick)), "Ctrl+Alt+P");

    ASSERT_TRUE(hotkeys.press({kCtrlAlt, "C"}));
    EXPECT_EQ(s.run.sim().clipboard.texts.size(), 1u);
    ASSERT_TRUE(hotkeys.press({kCtrlAlt, "H"}));
    EXPECT_TRUE(IsHeld(s.app()));
    ASSERT_TRUE(hotkeys.press({kCtrlAlt, "P"}));
    EXPECT_TRUE(InPickMode(s.app()));
    EXPECT_TRUE(s.run.sim().keyboardGrab.held);
    EXPECT_FALSE(hotkeys.press({kCtrlAlt, "X"}));
}

TEST(Hotkeys, ASettingChangesTurnsOffOrFallsBackToItsDefault) {
    Started s([](sim::Platform& sim) {
        storeText(sim, "HotkeyCopy", "Ctrl+Shift+K");
        storeText(sim, "HotkeyHold", "");
        // A number where a text belongs, and a text that is no combination.
        sim.settings.set(platform::kCurrentUser, kMainKey, "HotkeyPick", {4 /* REG_DWORD */, std::string(4, '\1')});
    });
    ASSERT_TRUE(s.started);
    auto& hotkeys = s.run.sim().hotkeys;
    EXPECT_EQ(HotkeyText(s.app(), PickerHotkey(s.app(), HotkeyAction::Copy)), "Ctrl+Shift+K");
    EXPECT_FALSE(hotkeys.press({kCtrlAlt, "C"}));
    EXPECT_TRUE(hotkeys.press({modifier::kCtrl | modifier::kShift, "K"}));
    EXPECT_EQ(s.run.sim().clipboard.texts.size(), 1u);

    EXPECT_EQ(HotkeyStatusOf(s.app(), PickerHotkey(s.app(), HotkeyAction::Hold)), HotkeyStatus::Off);
    EXPECT_EQ(HotkeyText(s.app(), PickerHotkey(s.app(), HotkeyAction::Hold)), "");
    EXPECT_FALSE(hotkeys.press({kCtrlAlt, "H"}));

    EXPECT_EQ(HotkeyText(s.app(), PickerHotkey(s.app(), HotkeyAction::Pick)), "Ctrl+Alt+P");
    EXPECT_TRUE(HotkeyAvailable(s.app(), PickerHotkey(s.app(), HotkeyAction::Pick)));

    Started unreadable([](sim::Platform& sim) { storeText(sim, "HotkeyPick", "Ctrl+Alt+Nothing"); });
    EXPECT_EQ(HotkeyText(unreadable.app(), PickerHotkey(unreadable.app(), HotkeyAction::Pick)), "Ctrl+Alt+P");
    EXPECT_TRUE(HotkeyAvailable(unreadable.app(), PickerHotkey(unreadable.app(), HotkeyAction::Pick)));
}

TEST(Hotkeys, OneThatAnotherProgramHoldsIsMarkedAndTheStartGoesOn) {
    Started s([](sim::Platform& sim) { sim.hotkeys.holdElsewhere({kCtrlAlt, "C"}); });
    ASSERT_TRUE(s.started) << "a hotkey held elsewhere must not stop the start";
    EXPECT_TRUE(s.run.sim().dialogs.shown.empty()) << "no box at the start for a hotkey held elsewhere";
    EXPECT_EQ(HotkeyStatusOf(s.app(), PickerHotkey(s.app(), HotkeyAction::Copy)), HotkeyStatus::Refused);
    EXPECT_FALSE(HotkeyAvailable(s.app(), PickerHotkey(s.app(), HotkeyAction::Copy)));
    EXPECT_EQ(HotkeyText(s.app(), PickerHotkey(s.app(), HotkeyAction::Copy)), "Ctrl+Alt+C") << "the menu can still name it";
    EXPECT_TRUE(HotkeyAvailable(s.app(), PickerHotkey(s.app(), HotkeyAction::Hold)));
    EXPECT_TRUE(HotkeyAvailable(s.app(), PickerHotkey(s.app(), HotkeyAction::Pick)));
}

TEST(Hotkeys, OneCombinationForSeveralActionsIsAskedForOnceAndDoesTheFirstOnesAction) {
    Started s([](sim::Platform& sim) {
        storeText(sim, "HotkeyHold", "Ctrl+Alt+C");
        storeText(sim, "HotkeyPick", "alt+ctrl+C");
    });
    ASSERT_TRUE(s.started);
    EXPECT_TRUE(s.run.sim().dialogs.shown.empty());
    const std::pair<int, KeyCombination> copy{static_cast<int>(PickerHotkey(s.app(), HotkeyAction::Copy)), {kCtrlAlt, "C"}};
    const auto& held = s.run.sim().hotkeys.held;
    EXPECT_EQ(std::count_if(held.begin(), held.end(), [](const auto& h) { return h.second == KeyCombination{kCtrlAlt, "C"}; }), 1);
    EXPECT_NE(std::find(held.begin(), held.end(), copy), held.end());
    EXPECT_EQ(HotkeyStatusOf(s.app(), PickerHotkey(s.app(), HotkeyAction::Copy)), HotkeyStatus::Held);
    for (const HotkeyAction later : {HotkeyAction::Hold, HotkeyAction::Pick}) {
        EXPECT_EQ(HotkeyStatusOf(s.app(), PickerHotkey(s.app(), later)), HotkeyStatus::Repeated);
        EXPECT_EQ(HotkeyOwner(s.app(), PickerHotkey(s.app(), later)), PickerHotkey(s.app(), HotkeyAction::Copy));
    }
    EXPECT_TRUE(s.run.sim().hotkeys.press({kCtrlAlt, "C"}));
    EXPECT_EQ(s.run.sim().clipboard.texts.size(), 1u);
    EXPECT_FALSE(InPickMode(s.app()));
    EXPECT_FALSE(IsHeld(s.app()));
}

TEST(Hotkeys, ReachTheProgramInTheTrayAndInTheShade) {
    Started s;
    ASSERT_TRUE(s.started);
    auto& hotkeys = s.run.sim().hotkeys;
    MinimizeToTray(s.app());
    EXPECT_TRUE(hotkeys.press({kCtrlAlt, "C"}));
    RestoreMain(s.app());
    EnterShade(s.app());
    EXPECT_TRUE(hotkeys.press({kCtrlAlt, "H"}));
    EXPECT_EQ(s.run.sim().clipboard.texts.size(), 1u);
    EXPECT_TRUE(IsHeld(s.app()));
}

TEST(Hotkeys, TheCopyHotkeyCopiesTheColourUnderThePointerAlsoFromTheTray) {
    Started s;
    ASSERT_TRUE(s.started);
    auto& sim = s.run.sim();
    sim.desktop.setPixel({500, 400}, forms::rgb(26, 43, 60));
    sim.desktop.setCursor({500, 400});
    MinimizeToTray(s.app());
    ASSERT_TRUE(sim.hotkeys.press({kCtrlAlt, "C"}));
    ASSERT_FALSE(sim.clipboard.texts.empty());
    EXPECT_EQ(sim.clipboard.texts.back(), "#1A2B3C") << "no tick ran in the tray: the colour is read at the press";
    sim.desktop.setUnreadable(true);
    ASSERT_TRUE(sim.hotkeys.press({kCtrlAlt, "C"}));
    EXPECT_EQ(sim.clipboard.texts.size(), 1u) << "a colour that cannot be read is not copied";
}

namespace {

std::optional<std::string> storedText(sim::Platform& sim, const char* name) {
    const auto value = sim.settings.query(platform::kCurrentUser, kMainKey, name);
    if (!value) return std::nullopt;
    return value->data;
}

}  // namespace

TEST(HotkeySettings, AreWrittenAtTheExitAsTheyStandAndATextThatIsNoCombinationAsTheUserWroteIt) {
    struct Case {
        const char* why;
        std::optional<std::string> stored;  // nothing: never stored
        std::string written;
    };
    const Case kCases[] = {
        {"the default, never stored, is written to be found", std::nullopt, "Ctrl+Alt+C"},
        {"a combination in the user's spelling, in the program's", " ctrl + shift + k ", "Ctrl+Shift+K"},
        {"a hotkey turned off stays off", "", ""},
        {"no key: kept for the user to mend", "Ctrl+Alt+", "Ctrl+Alt+"},
        {"a word where a key belongs", "Ctrl+Alt+Copy", "Ctrl+Alt+Copy"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Started s([&c](sim::Platform& sim) {
            if (c.stored) storeText(sim, "HotkeyCopy", *c.stored);
        });
        ASSERT_TRUE(s.started);
        EXPECT_THROW(QuitApp(s.app()), sim::ProgramEnded);
        EXPECT_EQ(storedText(s.run.sim(), "HotkeyCopy"), c.written + '\0');
        EXPECT_EQ(storedText(s.run.sim(), "HotkeyHold"), std::string("Ctrl+Alt+H") + '\0');
        EXPECT_EQ(storedText(s.run.sim(), "HotkeyPick"), std::string("Ctrl+Alt+P") + '\0');
    }
}

TEST(HotkeySettings, TextsThatAreNoCombinationAreToldInOneBoxAtTheStartAndTheDefaultsServe) {
    Started s([](sim::Platform& sim) {
        storeText(sim, "HotkeyCopy", "Ctrl+Alt+");
        storeText(sim, "HotkeyPick", "<b>Ctrl</b>+" + std::string(100, 'x'));
    });
    ASSERT_TRUE(s.started) << "the box is no reason to end";
    auto& sim = s.run.sim();
    ASSERT_EQ(sim.dialogs.shown.size(), 1u);
    EXPECT_EQ(sim.dialogs.shown[0].text,
              "The setting \"HotkeyCopy\" holds \"Ctrl+Alt+\", which is not a key combination; Lentix uses Ctrl+Alt+C instead.\n"
              "The setting \"HotkeyPick\" holds \"<b>Ctrl</b>+" + std::string(48, 'x') +
                  "...\", which is not a key combination; Lentix uses Ctrl+Alt+P instead.")
        << "a long text is cut; the box shows it as it is";
    EXPECT_TRUE(sim.hotkeys.press({kCtrlAlt, "C"}));
    EXPECT_TRUE(sim.hotkeys.press({kCtrlAlt, "P"}));
    EXPECT_TRUE(HotkeySettingInvalid(s.app(), PickerHotkey(s.app(), HotkeyAction::Copy)));
    EXPECT_FALSE(HotkeySettingInvalid(s.app(), PickerHotkey(s.app(), HotkeyAction::Hold)));

    // Later menus and ticks tell nothing more.
    LeavePickMode(s.app());
    s.run.sim().windows.menuAnswers.push_back("");
    const forms::Rect& main = s.app().frmMain.pixelBounds();
    sim.pointer.click({main.x + 4, main.y + 3}, forms::vbRightButton);
    s.run.ticks(20);
    EXPECT_EQ(sim.dialogs.shown.size(), 1u);

    Started valid([](sim::Platform& sim) { storeText(sim, "HotkeyCopy", "Alt+F4"); });
    EXPECT_TRUE(valid.run.sim().dialogs.shown.empty()) << "a combination is no error, though another program may want it";
}

TEST(HotkeyTable, AnotherFeaturesRowIsLoadedRegisteredMarkedAndSavedAsThePickersAre) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    int presses = 0;
    const HotkeyId later = AddHotkey(run.app(), {"HotkeyLater", {kCtrlAlt, "L"}, "Do the later thing", "Later",
                                                 [&presses] { ++presses; }});
    const HotkeyId same = AddHotkey(run.app(), {"HotkeySame", {kCtrlAlt, "Q"}, "Do the same", "Same", [] {}});
    storeText(run.sim(), "HotkeyLater", "Ctrl+Alt+");
    storeText(run.sim(), "HotkeySame", "Ctrl+Alt+C");
    ASSERT_FALSE(run.start());
    auto& sim = run.sim();
    ASSERT_EQ(sim.dialogs.shown.size(), 1u) << "its invalid text shares the one box";
    EXPECT_EQ(sim.dialogs.shown[0].text,
              "The setting \"HotkeyLater\" holds \"Ctrl+Alt+\", which is not a key combination; Lentix uses Ctrl+Alt+L instead.");
    EXPECT_TRUE(sim.hotkeys.press({kCtrlAlt, "L"}));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(HotkeyStatusOf(run.app(), same), HotkeyStatus::Repeated) << "the picker's copy came first";
    EXPECT_EQ(HotkeyOwner(run.app(), same), PickerHotkey(run.app(), HotkeyAction::Copy));

    forms::MenuItem item{"mnuLater", "&Later"};
    ShowHotkey(run.app(), item, "&Later", later);
    EXPECT_EQ(item.caption(), "&Later\tCtrl+Alt+L (invalid)");
    ShowHotkey(run.app(), item, "&Same", same);
    EXPECT_EQ(item.caption(), "&Same\tCtrl+Alt+C (also Copy Colour)");

    EXPECT_THROW(QuitApp(run.app()), sim::ProgramEnded);
    EXPECT_EQ(storedText(sim, "HotkeyLater"), std::string("Ctrl+Alt+") + '\0');
    EXPECT_EQ(storedText(sim, "HotkeySame"), std::string("Ctrl+Alt+C") + '\0');
}
