/*
 * Runs the started program on a simulated platform and checks the colour details window and the
 * reference colour it measures contrast against. Each test builds its own Bench, so settings,
 * clipboard and window state do not carry over from one test to the next. Input goes in through
 * the simulated pointer, hotkeys, menu and keyboard grab, or through direct calls such as
 * OpenDetails. Results are read back from the window's content, the clipboard, the program's state
 * and the stored settings. A moved pointer shows in the window only after a tick, which is why
 * most moves go through pointTo.
 */
#include <gtest/gtest.h>

#include <string>

#include "details/details_state.h"
#include "details/details_window.h"
#include "details/sample_size.h"
#include "picker/colour_formats.h"
#include "picker/hold.h"
#include "picker/picker_state.h"
#include "picker/pick_mode.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TestSkin;
namespace modifier = platform::modifier;

namespace {

const char* const kMainKey = "Software\\Orvek Software\\Lentix";
constexpr uint32_t kCtrlAlt = modifier::kCtrl | modifier::kAlt;
const forms::Colour kNavy = rgb(0x1A, 0x2B, 0x3C), kWhite = rgb(255, 255, 255);

// Appends the terminating null that a registry string carries in its data; stored() drops it again
// by reading only up to the first null.
void store(sim::Platform& sim, const char* name, const std::string& text) {
    sim.settings.set(platform::kCurrentUser, kMainKey, name, {platform::kRegSz, text + '\0'});
}

std::string stored(sim::Platform& sim, const char* name) {
    const auto v = sim.settings.query(platform::kCurrentUser, kMainKey, name);
    // A missing value reads as "(none)", so a failed comparison tells it apart from a value stored
    // empty.
    return v ? std::string(v->data.c_str()) : "(none)";
}

// A started program over a desktop of navy left of x = 300 and yellow right of it.
struct Bench {
    // The order matters: the desktop is painted and `before` has written its settings by the time
    // the program starts, so stored values are there to be loaded. The window then moves to (500,
    // 400), clear of the points the tests sample, and the closing tick takes navy at (100, 100) as
    // the first live colour.
    explicit Bench(const std::function<void(sim::Platform&)>& before = {}) {
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        run.sim().desktop.fillRect({0, 0, 300, 480}, kNavy);
        run.sim().desktop.fillRect({300, 0, 340, 480}, rgb(255, 255, 0));
        if (before) before(run.sim());
        EXPECT_FALSE(run.start());
        app().frmMain.windowMoved({500, 400});
        pointTo({100, 100});
    }
    Lentix& app() { return run.app(); }
    sim::DetailsWindow& window() { return run.sim().details; }
    void pointTo(forms::Point pt) {
        run.sim().desktop.setCursor(pt);
        run.ticks(1);
    }
    bool press(const char* key) { return run.sim().hotkeys.press({kCtrlAlt, key}); }
    // The window's line of this name.
    const platform::DetailsLine& line(const std::string& name) {
        const platform::DetailsLine* l = window().line(name);
        EXPECT_TRUE(l) << name;
        // Stands in for a missing line, so the test reports the failure and goes on without a null
        // dereference. It is static because the caller gets a reference that outlives this call.
        static const platform::DetailsLine none;
        return l ? *l : none;
    }
    // The position comes from subtracting the address of the first line, so the name must be one
    // the window currently has.
    size_t indexOf(const std::string& name) { return static_cast<size_t>(window().line(name) - window().content.lines.data()); }
    void choose(const std::string& item) {
        // The answer is queued before the right click, as the click is what opens the menu that
        // consumes it.
        run.sim().windows.menuAnswers.push_back(item);
        const forms::Rect& main = app().frmMain.pixelBounds();
        run.sim().pointer.click({main.x + 4, main.y + 3}, forms::vbRightButton);
    }
    SimRun run;
};

}  // namespace

TEST(ColourDetails, ShowsEveryNotationTheContrastAndTheSampleOfTheLiveColour) {
    Bench b;
    b.choose("Colo&ur Details...");
    ASSERT_TRUE(b.window().shown);
    EXPECT_EQ(b.window().content.colour, kNavy);
    EXPECT_EQ(b.window().content.reference, kWhite);
    for (const ColourFormatEntry& f : ColourFormats()) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(b.line(f.name).value, ColourText(kNavy, f.format, b.app().picker->copyTemplate));
        EXPECT_EQ(b.line(f.name).button, "Copy");
    }
    EXPECT_EQ(b.line("Text on background").value, "#1A2B3C on #FFFFFF");
    // By the WCAG formula navy has a relative luminance of about 0.02274 and white of 1, so the
    // ratio is 1.05 / 0.07274, about 14.43. That is above 7, the strictest of the levels listed
    // below.
    EXPECT_EQ(b.line("Contrast").value, "14.43:1, AAA");
    for (const char* level : {"AA normal text (4.5:1)", "AAA normal text (7:1)", "AA large text (3:1)",
                              "AAA large text (4.5:1)", "User interface (3:1)"})
        EXPECT_EQ(b.line(level).value, "Pass") << level;
    EXPECT_EQ(b.line("Sample").value, "1 pixel");

    // It follows the pointer; yellow on white fails every level.
    b.pointTo({400, 100});
    EXPECT_EQ(b.line("#RRGGBB").value, "#FFFF00");
    EXPECT_EQ(b.line("Contrast").value, "1.07:1, Fail");
    EXPECT_EQ(b.line("User interface (3:1)").value, "Fail");
}

TEST(ColourDetails, TellsTheSquaresPixelsThatLieOnTheScreen) {
    Bench b;
    SetSampleSide(b.app(), 9);
    OpenDetails(b.app());
    b.pointTo({2, 100});
    // A 9 x 9 square centred on x = 2 spans columns -2 to 6. Seven of them are on the screen, and
    // 7 x 9 rows gives 63.
    EXPECT_EQ(b.line("Sample").value, "9 x 9, 63 pixels");
    b.pointTo({100, 100});
    EXPECT_EQ(b.line("Sample").value, "9 x 9, 81 pixels");
}

TEST(ColourDetails, ShowsTheHeldSampleWhileHeldAndCostsNothingWhileHidden) {
    Bench b;
    OpenDetails(b.app());
    ToggleHold(b.app());
    b.pointTo({400, 100});
    EXPECT_EQ(b.line("#RRGGBB").value, "#1A2B3C");
    // The hold ends before the window is hidden; a held sample would keep the change count still
    // whether or not the hidden window was being updated.
    ToggleHold(b.app());

    EXPECT_TRUE(b.press("D"));
    EXPECT_FALSE(b.window().shown);
    const int32_t changes = b.window().changes;
    // Visits x = 100 to 500, crossing from navy to yellow at 300, so the live colour really
    // changes while the window is hidden.
    for (int x = 0; x < 5; ++x) b.pointTo({100 + 100 * x, 100});
    EXPECT_EQ(b.window().changes, changes);
    // At rest an open window is told the same lines, which change nothing.
    EXPECT_TRUE(b.press("D"));
    const int32_t open = b.window().changes;
    b.run.ticks(10);
    EXPECT_EQ(b.window().changes, open);
}

TEST(ColourDetails, ButtonsAndDoubleClicksCopyTheirLines) {
    Bench b;
    OpenDetails(b.app());
    auto& clipboard = b.run.sim().clipboard.texts;
    for (const ColourFormatEntry& f : ColourFormats()) {
        SCOPED_TRACE(f.name);
        b.window().press(b.indexOf(f.name));
        EXPECT_EQ(clipboard.back(), ColourText(kNavy, f.format, b.app().picker->copyTemplate));
        // Emptied so that the double click is judged by its own text and not by what the button
        // press left behind.
        clipboard.clear();
        b.window().doubleClick(b.indexOf(f.name));
        EXPECT_EQ(clipboard.back(), ColourText(kNavy, f.format, b.app().picker->copyTemplate));
    }
    b.window().press(b.indexOf("Contrast"));
    EXPECT_EQ(clipboard.back(), "#1A2B3C on #FFFFFF: 14.43:1, AAA");
    // Swap makes the reference the text.
    b.window().press(b.indexOf("Text on background"));
    EXPECT_EQ(b.line("Text on background").value, "#FFFFFF on #1A2B3C");
    // The ratio sets the lighter colour against the darker whichever is the text, so swapping
    // changes the pair but not 14.43.
    b.window().press(b.indexOf("Contrast"));
    EXPECT_EQ(clipboard.back(), "#FFFFFF on #1A2B3C: 14.43:1, AAA");
}

TEST(ColourDetails, NothingUnreadIsCopied) {
    Bench b;
    OpenDetails(b.app());
    b.run.sim().desktop.setUnreadable(true);
    b.pointTo({120, 100});
    EXPECT_EQ(b.line("#RRGGBB").value, "-");
    EXPECT_EQ(b.line("Contrast").value, "-");
    b.window().press(b.indexOf("#RRGGBB"));
    b.window().press(b.indexOf("Contrast"));
    EXPECT_TRUE(b.run.sim().clipboard.texts.empty());
}

TEST(ColourDetails, OpensWhereItWasClosedAndKeepsThatPlaceForTheNextStart) {
    std::string left, top;
    {
        Bench b;
        OpenDetails(b.app());
        // At first right of the main window (40 pixels wide at 500, 400), 8 pixels apart.
        EXPECT_EQ(b.window().where, (forms::Point{548, 400}));
        b.window().close();
        // Clears the simulated window's position, so the one seen after reopening must have been
        // supplied by the program.
        b.window().where.reset();
        OpenDetails(b.app());
        b.window().where = forms::Point{321, 123};  // the user moved it
        b.window().close();                        // Escape
        EXPECT_FALSE(DetailsOpen(b.app()));
        b.window().where.reset();
        OpenDetails(b.app());
        EXPECT_EQ(b.window().where, (forms::Point{321, 123}));
        // Raising the event writes the settings while the program is still running; the texts are
        // copied out because the Bench ends with this block.
        b.app().events.settingsSaving.raise();
        left = stored(b.run.sim(), "DetailsLeft");
        top = stored(b.run.sim(), "DetailsTop");
    }
    EXPECT_EQ(left, "321");
    EXPECT_EQ(top, "123");
    struct Case {
        const char* why;
        const char* left;
        const char* top;
        std::optional<forms::Point> place;
    };
    // Both coordinates must be usable: in the last two cases a good top of 123 does not rescue a
    // bad left, and no place is kept at all.
    const Case kCases[] = {
        {"the kept place", "321", "123", forms::Point{321, 123}},
        {"a place on a monitor unplugged since is the desktop's", "5000", "123", std::nullopt},
        {"a place that is no number is the desktop's", "3x", "123", std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b([&](sim::Platform& sim) {
            store(sim, "DetailsLeft", c.left);
            store(sim, "DetailsTop", c.top);
        });
        EXPECT_EQ(b.app().details->detailsPlace, c.place);
    }
}

TEST(Reference, IsSetFromTheMenuTheHotkeyAndPickModeAndKeptInTheSettings) {
    Bench b;
    OpenDetails(b.app());
    b.choose("Se&t as Reference");
    EXPECT_EQ(b.window().content.reference, kNavy);
    // Reference and live colour are now both navy, and equal colours give the lowest possible
    // ratio, 1:1.
    EXPECT_EQ(b.line("Contrast").value, "1.00:1, Fail");

    // Moved without a tick, so the hotkey has to read the pixel under the pointer at the press;
    // the last tick's sample is still navy.
    b.run.sim().desktop.setCursor({400, 100});
    EXPECT_TRUE(b.press("R"));
    EXPECT_EQ(b.window().content.reference, rgb(255, 255, 0));

    // Back to navy while the reference is yellow, so that R in pick mode makes a visible change.
    b.pointTo({100, 100});
    EnterPickMode(b.app());
    b.run.sim().keyboardGrab.press(platform::GrabbedKey::R);
    EXPECT_EQ(b.window().content.reference, kNavy);
    EXPECT_TRUE(InPickMode(b.app()));

    // A colour that could not be read leaves the reference.
    b.run.sim().desktop.setUnreadable(true);
    b.run.sim().keyboardGrab.press(platform::GrabbedKey::R);
    EXPECT_EQ(b.app().details->reference, kNavy);

    b.app().events.settingsSaving.raise();
    EXPECT_EQ(stored(b.run.sim(), "ReferenceColour"), "#1A2B3C");
}

TEST(Reference, AStoredTextThatIsNoColourLeavesWhite) {
    // Accepted is a "#" followed by six hexadecimal digits in either case; a missing "#", five
    // digits or a G leaves the default.
    const std::pair<const char*, forms::Colour> kStored[] = {
        {"#1A2B3C", kNavy}, {"#1a2b3c", kNavy}, {"1A2B3C", kWhite}, {"#1A2B3", kWhite}, {"#1A2B3G", kWhite}, {"", kWhite}};
    for (const auto& [text, colour] : kStored) {
        SCOPED_TRACE(text);
        const char* const stored = text;  // clang 14 captures no structured binding
        // Needs a fresh program for each text, as the stored reference is put in place before the
        // start.
        Bench b([stored](sim::Platform& sim) { store(sim, "ReferenceColour", stored); });
        EXPECT_EQ(b.app().details->reference, colour);
    }
}

TEST(Reference, HotkeysAreInTheSettingsAndTheMenu) {
    Bench b([](sim::Platform& sim) { store(sim, "HotkeyDetails", "Ctrl+Shift+F9"); });
    // The stored combination replaces the default Ctrl+Alt+D and is not added beside it.
    EXPECT_FALSE(b.press("D"));
    EXPECT_TRUE(b.run.sim().hotkeys.press({modifier::kCtrl | modifier::kShift, "F9"}));
    EXPECT_TRUE(b.window().shown);
    // Opens the menu just to have its entries recorded; the latest menu is the last element of
    // `menus`.
    b.choose("");
    const auto& items = b.run.sim().windows.menus.back().paths;
    // The menu shows the hotkey in force after a tab, so the stored combination must appear here
    // too.
    EXPECT_NE(std::find(items.begin(), items.end(), "Colo&ur Details...\tCtrl+Shift+F9"), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "Sample S&ize/9 x 9"), items.end());
}
