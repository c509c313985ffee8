/*
 * Checks how settings travel between the simulated registry and the program's state: LoadSettings
 * reads them, QuitApp and SaveSettings write them, and a start corrects places that are off the
 * screen. put() plants raw values before the load or the start, and stored() reads them back the
 * way the program does. Places are kept in units of 15 to a pixel, so 1500 is 100 pixels. Table
 * cases each get a SimRun of their own, which keeps one case's values out of the next.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/modMain.h"
#include "app/modRegistry.h"
#include "picker/picker_state.h"
#include "support/sim_run.h"

using testing_support::SimRun;
using testing_support::TestSkin;
using Calls = std::vector<std::string>;

namespace {

const std::string kMain = "Software\\Orvek Software\\Lentix";
const std::string kSkins = "Software\\Orvek Software\\Lentix\\Skins";

// One registry value to plant. The key is a reference, so it must name a string that outlives the
// entry, as kMain and kSkins do. The data are raw bytes: sz() adds the closing NUL, and a case
// that checks how a string without one is read passes the bare text.
struct Stored {
    const std::string& key;
    const char* name;
    std::string data;
    uint32_t type = platform::kRegSz;
};

// A string value as the registry stores it, with its NUL.
std::string sz(const std::string& text) { return text + '\0'; }

void put(SimRun& run, const std::vector<Stored>& values) {
    for (const Stored& v : values) run.sim().settings.set(platform::kCurrentUser, v.key, v.name, {v.type, v.data});
}

// Goes through the program's own RegReadString, so the text comes back without its NUL. A test
// that cares about the raw bytes has to query the store itself.
std::optional<std::string> stored(SimRun& run, const std::string& key, const char* name) {
    return RegReadString(run.app(), platform::kCurrentUser, key, name);
}

// Expected when staying on top is off: the window is made topmost and released at once. When it is
// on, the release is missing. An absent value, an empty text and "False" all lead to this pair,
// whereas "true" in small letters leads to neither call.
const Calls kInFront{"setTopmost frmMain", "clearTopmost frmMain"};
const Calls kOnTop{"setTopmost frmMain"};

}  // namespace

TEST(Settings, Load) {
    struct Case {
        const char* why;
        std::vector<Stored> values;  // "@" stands for the run's program folder, "^" for it in capitals
        // Compared exactly, which works because float holds each of the expected whole numbers,
        // 15e6 included.
        float left, top;
        const char* currentFile;      // null: the built-in skin
        const char* currentPath;
        forms::Boolean onTop, grid;
        Calls calls;
    };
    const std::string mine = "/skins/Mine";
    // ProgramPath decides about the stored skin: if it is absent or equals the program folder the
    // skin is kept; if it differs, even in letter case only, the built-in skin is used, while
    // place and flags are still read. In the case with text after a NUL, the length 12 is 8 for
    // Mine.ini, 1 for the NUL and 3 for old; without it the literal would end at the NUL. The
    // limit of 15e6 is a million pixels times 15.
    const Case kCases[] = {
        {"first run", {}, 0, 0, nullptr, nullptr, forms::vbFalse, forms::vbFalse, kInFront},
        {"everything stored",
         {{kMain, "ProgramPath", sz("@")}, {kMain, "LastCoordX", sz("1500")}, {kMain, "LastCoordY", sz("-450")},
          {kSkins, "CurrentSkinFile", sz("Mine.ini")}, {kSkins, "CurrentSkinPath", sz(mine)},
          {kMain, "OnTop", sz("True")}, {kMain, "Grid", sz("True")}},
         1500, -450, "Mine.ini", "/skins/Mine", forms::vbTrue, forms::vbTrue, kOnTop},
        {"program folder moved: skins reset, the rest kept",
         {{kMain, "ProgramPath", sz("@/../elsewhere")}, {kMain, "LastCoordX", sz("30")},
          {kSkins, "CurrentSkinFile", sz("Mine.ini")}, {kSkins, "CurrentSkinPath", sz(mine)},
          {kMain, "Grid", sz("True")}},
         30, 0, nullptr, nullptr, forms::vbFalse, forms::vbTrue, kInFront},
        {"no program folder stored: the stored skin is tried",
         {{kSkins, "CurrentSkinFile", sz("Mine.ini")}, {kSkins, "CurrentSkinPath", sz(mine)}},
         0, 0, "Mine.ini", "/skins/Mine", forms::vbFalse, forms::vbFalse, kInFront},
        {"program folder differs in letter case only",
         {{kMain, "ProgramPath", sz("^")}, {kSkins, "CurrentSkinFile", sz("Mine.ini")},
          {kSkins, "CurrentSkinPath", sz(mine)}},
         0, 0, nullptr, nullptr, forms::vbFalse, forms::vbFalse, kInFront},
        {"True in another letter case is not recognised",
         {{kMain, "OnTop", sz("true")}, {kMain, "Grid", sz("TRUE")}}, 0, 0, nullptr, nullptr, forms::vbFalse,
         forms::vbFalse, {}},
        {"grid on, not topmost", {{kMain, "Grid", sz("True")}, {kMain, "OnTop", sz("False")}}, 0, 0, nullptr, nullptr,
         forms::vbFalse, forms::vbTrue, kInFront},
        {"a string without its NUL is read whole",
         {{kMain, "ProgramPath", sz("@")}, {kSkins, "CurrentSkinFile", "Mine.ini"},
          {kSkins, "CurrentSkinPath", sz(mine)}, {kMain, "OnTop", "True"}},
         0, 0, "Mine.ini", "/skins/Mine", forms::vbTrue, forms::vbFalse, kOnTop},
        {"text after a NUL is not read",
         {{kMain, "ProgramPath", sz("@")}, {kSkins, "CurrentSkinFile", std::string("Mine.ini\0old", 12)},
          {kSkins, "CurrentSkinPath", sz(mine)}},
         0, 0, "Mine.ini", "/skins/Mine", forms::vbFalse, forms::vbFalse, kInFront},
        {"empty strings select the built-in skin and switch both off",
         {{kMain, "ProgramPath", sz("@")}, {kSkins, "CurrentSkinFile", sz("")}, {kSkins, "CurrentSkinPath", sz(mine)},
          {kMain, "OnTop", sz("")}, {kMain, "Grid", sz("")}},
         0, 0, nullptr, nullptr, forms::vbFalse, forms::vbFalse, kInFront},
        {"values of other types are missing",
         {{kMain, "LastCoordX", sz("1500"), 2}, {kMain, "OnTop", "\x01\0\0\0", 4}, {kMain, "Grid", sz("True"), 3}},
         0, 0, nullptr, nullptr, forms::vbFalse, forms::vbFalse, kInFront},
        {"a place that is no number is 0; blanks around a number are fine",
         {{kMain, "LastCoordX", sz("left")}, {kMain, "LastCoordY", sz(" 45 ")}}, 0, 45, nullptr, nullptr,
         forms::vbFalse, forms::vbFalse, kInFront},
        {"places beyond a million pixels are brought to it",
         {{kMain, "LastCoordX", sz("1e38")}, {kMain, "LastCoordY", sz("-32212254705")}}, 15e6f, -15e6f, nullptr,
         nullptr, forms::vbFalse, forms::vbFalse, kInFront},
        {"Windows-1252 bytes of the registry",
         {{kMain, "ProgramPath", sz("@")}, {kSkins, "CurrentSkinFile", sz("Caf\xE9.ini")},
          {kSkins, "CurrentSkinPath", sz(mine)}},
         0, 0, "Caf\xC3\xA9.ini", "/skins/Mine", forms::vbFalse, forms::vbFalse, kInFront},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        SimRun run;
        // A copy, because the placeholders can be filled in only once this run's program folder is
        // known.
        std::vector<Stored> values = c.values;
        std::string capitals = run.programFolder();
        // toupper is undefined for negative values other than EOF, so bytes above 127 must pass
        // through unsigned char.
        for (char& ch : capitals) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        for (Stored& v : values) {
            // Replaces just the first character, so "@/../elsewhere" becomes the program folder
            // followed by "/../elsewhere", a text that no longer equals the folder.
            if (v.data.starts_with("@")) v.data.replace(0, 1, run.programFolder());
            if (v.data.starts_with("^")) v.data.replace(0, 1, capitals);
        }
        put(run, values);
        // Called without a start, so what counts here is the skin's recorded name and folder; the
        // test puts no skin files on disk.
        LoadSettings(run.app());
        const auto& d = run.app().defs;
        EXPECT_EQ(run.app().frmMain.left(), c.left);
        EXPECT_EQ(run.app().frmMain.top(), c.top);
        EXPECT_EQ(d.CurrentSkinFile, c.currentFile ? c.currentFile : kBuiltInSkinFile);
        EXPECT_EQ(d.CurrentSkinPath, c.currentPath ? c.currentPath : run.builtInSkinFolder());
        // The default skin is the built-in one in every case, also where a stored skin becomes the
        // current one.
        EXPECT_EQ(d.DefaultSkinFile, kBuiltInSkinFile);
        EXPECT_EQ(d.DefaultSkinPath, run.builtInSkinFolder());
        EXPECT_EQ(d.OnTopFlag, c.onTop);
        EXPECT_EQ(d.GridFlag, c.grid);
        // The order counts too, and an empty expected list means that no window call may be made
        // at all.
        EXPECT_EQ(run.sim().windows.calls, c.calls);
    }
}

// Moves the state away from its defaults, quits, and then checks the store twice: as the program
// reads it back, and byte by byte.
TEST(Settings, ExitSavesEveryValue) {
    SimRun first;
    TestSkin().write(first.builtInSkinFolder(), "Rdx6g.ini");
    ASSERT_FALSE(first.start());
    EXPECT_EQ(first.sim().settings.values().size(), 0u);  // nothing is written before the exit
    Lentix& app = first.app();
    app.frmMain.setLeft(4500);
    app.frmMain.setTop(3000);
    app.frmMain.hide();  // as in shade mode: the hidden window's place is saved
    app.defs.OnTopFlag = forms::vbTrue;
    app.defs.GridFlag = forms::vbTrue;
    // Differs from the current skin's Rdx6g.ini, so that mixing up the two stored file names would
    // show.
    app.defs.DefaultSkinFile = "Other.ini";
    app.picker->markPixel = false;
    // The simulated end of the program is an exception, so QuitApp does not return and the store
    // can still be examined afterwards.
    EXPECT_THROW(QuitApp(app), sim::ProgramEnded);
    const struct {
        const std::string& key;
        const char* name;
        std::string text;
    } kExpected[] = {
        {kMain, "ProgramPath", first.programFolder()},
        {kMain, "LastCoordX", "4500"},
        {kMain, "LastCoordY", "3000"},
        {kSkins, "CurrentSkinPath", first.builtInSkinFolder()},
        {kSkins, "CurrentSkinFile", "Rdx6g.ini"},
        {kSkins, "DefaultSkinPath", first.builtInSkinFolder()},
        {kSkins, "DefaultSkinFile", "Other.ini"},
        {kMain, "OnTop", "True"},
        {kMain, "Grid", "True"},
        {kMain, "MarkPixel", "False"},
    };
    for (const auto& e : kExpected) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(stored(first, e.key, e.name), e.text);
        // Written as the registry's strings are: with their NUL.
        EXPECT_EQ(first.sim().settings.query(platform::kCurrentUser, e.key, e.name)->data, e.text + '\0');
    }
}

TEST(Settings, ThePickedPixelsMarkIsOnUnlessStoredAsOff) {
    struct Case { const char* why; std::vector<Stored> values; bool on; };
    // Just the exact text "False", stored as a string, turns the mark off; whatever else is tried
    // here gives on. Grid and OnTop work the other way round and need the exact text "True" to be
    // on.
    const Case kCases[] = {
        {"first run", {}, true},
        {"off", {{kMain, "MarkPixel", sz("False")}}, false},
        {"on", {{kMain, "MarkPixel", sz("True")}}, true},
        {"a text it cannot read gives the default", {{kMain, "MarkPixel", sz("no")}}, true},
        {"so does another letter case", {{kMain, "MarkPixel", sz("false")}}, true},
        {"and a value of another type", {{kMain, "MarkPixel", std::string("\0\0\0\0", 4), 4}}, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        SimRun run;
        // Starts from the opposite of the expected value, so a load that leaves the mark alone
        // fails, on a first run too.
        run.app().picker->markPixel = !c.on;
        put(run, c.values);
        LoadSettings(run.app());
        EXPECT_EQ(run.app().picker->markPixel, c.on);
    }
}

TEST(Settings, PlacesOffEveryMonitorComeBack) {
    struct Case {
        const char* why;
        int32_t x, y;          // stored, in pixels
        int32_t shownX, shownY;
    };
    // The primary monitor is 640 pixels wide, so 2000 comes back to 640 - 40 = 600, the last place
    // where the whole window fits across, and y stays as stored. At 620 the window still shows 20
    // of its columns, which is enough for the place to be kept.
    const Case kCases[] = {
        {"right of the only monitor", 2000, 100, 600, 100},
        {"above and left of everything", -3000, -900, 0, 0},
        {"partly on the primary monitor: kept", 620, 470, 620, 470},
        {"on the monitor left of the primary: kept", -500, 50, -500, 50},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        SimRun run;
        // Reaches from x = -800 to the primary monitor's left edge at 0, so -500 lies on it. The
        // place (-3000, -900) is off both monitors and comes back to (0, 0) on the primary one,
        // not to this one.
        run.sim().desktop.addScreen({-800, 0, 800, 600});
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");  // a 40 x 30 window
        // Turns pixels into stored units: 2000 is written as 30000.
        put(run, {{kMain, "LastCoordX", sz(std::to_string(c.x * 15))}, {kMain, "LastCoordY", sz(std::to_string(c.y * 15))}});
        ASSERT_FALSE(run.start());
        EXPECT_EQ(run.app().frmMain.pixelBounds().x, c.shownX);
        EXPECT_EQ(run.app().frmMain.pixelBounds().y, c.shownY);
    }
}

TEST(Settings, FarPlacesStartOnScreenAndAreStoredInRange) {
    // The second number is 15 times 2147483647, so in pixels it is the largest signed 32-bit
    // integer. The other two would overflow such an integer many times over.
    for (const char* far : {"1e38", "32212254705", "-3.4E+38"}) {
        SCOPED_TRACE(far);
        SimRun run;
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        put(run, {{kMain, "LastCoordX", sz(far)}, {kMain, "LastCoordY", sz(far)}});
        ASSERT_FALSE(run.start());
        // Asks for some overlap with the first monitor, not for an exact place.
        EXPECT_FALSE(run.app().frmMain.pixelBounds().intersected(run.app().sys.screen.monitors().front()).empty());
    }
    // The other direction: places set while the program runs are within the limit by the time they
    // are stored. A million pixels are 15000000 units, written as 1.5E+07, whereas the 4500 of the
    // exit test is written plainly.
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    ASSERT_FALSE(run.start());
    run.app().frmMain.setLeft(1e38f);
    run.app().frmMain.setTop(-1e38f);
    // Called directly instead of through QuitApp, so the program does not end and there is no
    // exception to expect.
    SaveSettings(run.app());
    EXPECT_EQ(stored(run, kMain, "LastCoordX"), "1.5E+07");
    EXPECT_EQ(stored(run, kMain, "LastCoordY"), "-1.5E+07");
}

TEST(Settings, DamagedFileSetAsideIsToldOnceAtStart) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    // Holds the file's path, what is wrong with it, and the path it was kept under. The expected
    // message is put together from these three. It is set before the start, which is when the box
    // appears.
    run.sim().settings.setAside = platform::SetAside{"/home/u/.config/lentix/settings.reg",
                                                     "is damaged at line 3 (no closing bracket)",
                                                     "/home/u/.config/lentix/settings.reg.bad"};
    ASSERT_FALSE(run.start()) << "the program goes on after the box";
    // A reference to the live list, so the count taken after the exit would include a box that the
    // exit showed.
    const auto& shown = run.sim().dialogs.shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "The settings file '/home/u/.config/lentix/settings.reg' is damaged at line 3 (no closing bracket). "
              "Lentix kept it as '/home/u/.config/lentix/settings.reg.bad' and starts with its default settings.");
    EXPECT_EQ(shown[0].title, ":: Lentix [ Error Message ] ::");
    EXPECT_EQ(shown[0].style, platform::kStyleCritical);
    EXPECT_EQ(run.app().frmMain.left(), 0);
    EXPECT_EQ(run.app().frmMain.top(), 0);

    // A file damaged while the program runs is set aside by the exit's write; no box then.
    run.sim().settings.setAside = platform::SetAside{"/s", "is damaged at line 1 (x)", "/s.bad"};
    EXPECT_THROW(QuitApp(run.app()), sim::ProgramEnded);
    EXPECT_EQ(shown.size(), 1u);
}
