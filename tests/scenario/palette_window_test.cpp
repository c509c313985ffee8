/*
 * Drives the palette window of a started program over a simulated desktop and compares what the
 * window shows with the .gpl files on disk. The fixture puts the palettes folder inside a
 * temporary folder, starts the program and lets it sample one known pixel; open() then reaches the
 * window through the menu, as a user would. Requests go in through ask(), and results come back
 * through window().content, onDisk(), the clipboard and the record of dialogs. Dialogs and menus
 * take answers from queues, so an answer has to be pushed before the request that raises the
 * question.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/modRegistry.h"
#include "chrome/frmMenu.h"
#include "palette/gpl.h"
#include "details/details_state.h"
#include "palette_window/palette_files.h"
#include "palette_window/palette_window.h"
#include "palette_window/palette_window_state.h"
#include "picker/pick_mode.h"
#include "picker/picker_state.h"
#include "support/sim_run.h"

using forms::rgb;
using platform::PaletteRequest;
using testing_support::SimRun;
using testing_support::TempFolder;
using testing_support::writeFile;
using Kind = PaletteRequest::Kind;

namespace {

constexpr uint32_t kCtrlAlt = platform::modifier::kCtrl | platform::modifier::kAlt;
constexpr int kNo = 7;

// Binary mode keeps the line ends exactly as written. A file that cannot be opened gives an empty
// string and no failure here, so callers have to check for content that an empty string would not
// satisfy.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Gives the names as the window shows them, in order. A colour stored without a name appears by
// its hex text: rgb(200, 10, 20) with an empty name on disk reads "#C80A14" here.
std::vector<std::string> names(const platform::PaletteWindowContent& c) {
    std::vector<std::string> out;
    for (const auto& s : c.colours) out.push_back(s.name);
    return out;
}

// A started program with its palettes in a folder of the test's, the pointer on a red
// pixel away from the main window.
class PaletteWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        // Set before run.start(), so that whatever the program does with palettes from its first
        // moment happens inside the test's temporary folder.
        run.sim().dataFiles.setPalettesFolder(palettes());
        std::filesystem::create_directory(palettes());
        run.sim().desktop.setPixel({300, 200}, rgb(200, 10, 20));
        run.sim().desktop.setPixel({301, 200}, rgb(0, 90, 255));
        ASSERT_FALSE(run.start());
        // At (500, 400) the window lies clear of both coloured pixels, which have to be outside
        // the program's own window to be sampled.
        run.app().frmMain.windowMoved({500, 400});
        pointAt({300, 200});
    }
    std::string palettes() const { return folder.path() + "/palettes"; }
    std::string file(const std::string& name) const { return palettes() + "/" + name; }
    // The tick after the move lets the program sample the new place, so that the main window's
    // readouts belong to it.
    void pointAt(forms::Point p) {
        run.sim().desktop.setCursor(p);
        run.ticks(1);
    }
    // The menu's answer is queued first because popupMenu takes it as the user's choice. A failing
    // ASSERT here ends only this helper; the calling test runs on.
    void open() {
        run.sim().windows.menuAnswers.push_back("Palettes...");
        run.app().frmMain.popupMenu(run.app().frmMenu.mnuFile);
        ASSERT_TRUE(window().shown);
    }
    sim::PaletteWindow& window() { return run.sim().palettes; }
    sim::Dialogs& dialogs() { return run.sim().dialogs; }
    // What index counts depends on the kind: a place in content.palettes for choosing, renaming,
    // duplicating and deleting palettes, a place in content.colours for the requests on colours.
    // Only MoveColour uses `to`, as the place the colour ends at.
    void ask(Kind kind, size_t index = 0, size_t to = 0) { window().ask(kind, index, to); }
    // The colours of a palette file as it is on disk.
    std::vector<PaletteColour> onDisk(const std::string& name) {
        // A missing or unreadable file comes back as an empty list, so a comparison with the
        // expected colours also proves that the file was written.
        const PaletteRead read = ReadGpl(fileBytes(file(name)));
        return read.palette ? read.palette->colours : std::vector<PaletteColour>{};
    }
    TempFolder folder;
    SimRun run;
};

}  // namespace

TEST_F(PaletteWindowTest, OpensOnTheFirstPaletteAtTheMainWindowsScaleAndKeepsItsPlace) {
    open();
    EXPECT_EQ(window().content.palettes, (std::vector<std::string>{"Lentix", "Recent Colours"}));
    EXPECT_EQ(window().content.chosen, 0u);
    EXPECT_FALSE(window().content.readOnly);
    // The folder was empty, so the first palette has been made as a real file and not just as an
    // entry in the list.
    EXPECT_TRUE(std::filesystem::exists(file("Lentix.gpl")));
    EXPECT_EQ(window().scale, run.app().frmMain.scale());

    window().where = forms::Point{40, 60};  // the user moves it
    window().close();
    // With the simulated window's own place cleared, the place seen after the second open can only
    // have come from the program.
    window().where.reset();
    open();
    EXPECT_EQ(window().where, (forms::Point{40, 60}));
    SaveSettings(run.app());
    const auto read = [&](const char* name) {
        return RegReadString(run.app(), platform::kCurrentUser, platform::kProgramKey, name);
    };
    EXPECT_EQ(read("PalettesLeft"), "40");
    EXPECT_EQ(read("PalettesTop"), "60");
}

TEST_F(PaletteWindowTest, AddsTheColourByHotkeyPickModeAndButton) {
    // The hotkey, with the window never opened: the first palette is made for it.
    ASSERT_TRUE(run.sim().hotkeys.press({kCtrlAlt, "A"}));
    // The name goes to disk empty; the hex text is only what the window shows in its stead.
    EXPECT_EQ(onDisk("Lentix.gpl"), (std::vector<PaletteColour>{{rgb(200, 10, 20), ""}}));
    EXPECT_FALSE(window().shown);

    // A in pick mode adds the colour under the pointer and stays in pick mode.
    EnterPickMode(run.app());
    // One step right takes the pointer from the red pixel at (300, 200) to the blue one at (301,
    // 200), so the two additions can be told apart.
    run.sim().keyboardGrab.press(platform::GrabbedKey::Right);
    run.sim().keyboardGrab.press(platform::GrabbedKey::A);
    EXPECT_TRUE(InPickMode(run.app()));
    LeavePickMode(run.app());

    // The button adds the colour the main window shows, with the pointer on the window.
    open();
    pointAt({301, 200});
    ask(Kind::AddColour);
    // Red by the hotkey, blue by the A key and blue again by the button: a colour already in the
    // palette is added once more, at the end, and becomes the selected one.
    EXPECT_EQ(onDisk("Lentix.gpl").size(), 3u);
    EXPECT_EQ(names(window().content), (std::vector<std::string>{"#C80A14", "#005AFF", "#005AFF"}));
    EXPECT_EQ(window().content.selected, 2u);
}

TEST_F(PaletteWindowTest, ManagesPalettesAndTellsTheStoresRefusals) {
    open();
    dialogs().textAnswers.push_back({{"Sunset"}, true});
    ask(Kind::NewPalette);
    // The new palette is listed after Lentix but before Recent Colours, which stays last, and it
    // becomes the chosen one.
    EXPECT_EQ(window().content.palettes, (std::vector<std::string>{"Lentix", "Sunset", "Recent Colours"}));
    EXPECT_EQ(window().content.chosen, 1u);
    // Added colours go to the palette chosen last.
    ASSERT_TRUE(run.sim().hotkeys.press({kCtrlAlt, "A"}));
    EXPECT_EQ(onDisk("Sunset.gpl").size(), 1u);

    // A second palette of a taken name: the store's sentence in the error box.
    dialogs().textAnswers.push_back({{"sunset"}, true});
    ask(Kind::NewPalette);
    ASSERT_FALSE(dialogs().shown.empty());
    EXPECT_NE(dialogs().shown.back().text.find("already"), std::string::npos);
    EXPECT_EQ(window().content.palettes.size(), 3u);

    ask(Kind::DuplicatePalette, 1);
    EXPECT_EQ(window().content.palettes[window().content.chosen], "Sunset copy");
    // The copy takes along the one colour the hotkey added to Sunset above.
    EXPECT_EQ(onDisk("Sunset copy.gpl").size(), 1u);

    dialogs().textAnswers.push_back({{"Dawn"}, true});
    ask(Kind::RenamePalette, window().content.chosen);
    EXPECT_TRUE(std::filesystem::exists(file("Dawn.gpl")));
    // A rename moves the file as well, so nothing may remain under the former name.
    EXPECT_FALSE(std::filesystem::exists(file("Sunset copy.gpl")));
    EXPECT_EQ(window().content.palettes[window().content.chosen], "Dawn");

    // Delete asks first; No keeps the file.
    const size_t dawn = window().content.chosen;
    dialogs().boxAnswers.push_back(kNo);
    ask(Kind::DeletePalette, dawn);
    EXPECT_TRUE(std::filesystem::exists(file("Dawn.gpl")));
    // The low four bits of a message box style hold its set of buttons; icon and default button
    // flags lie above them and are masked off.
    EXPECT_EQ(dialogs().shown.back().style & 0xF, platform::kStyleYesNo);
    dialogs().boxAnswers.push_back(platform::kAnswerYes);
    ask(Kind::DeletePalette, dawn);
    EXPECT_FALSE(std::filesystem::exists(file("Dawn.gpl")));
    EXPECT_EQ(window().content.palettes, (std::vector<std::string>{"Lentix", "Sunset", "Recent Colours"}));
}

TEST_F(PaletteWindowTest, EditsTheColoursOfThePaletteShown) {
    writeFile(file("Mix.gpl"), "GIMP Palette\nName: Mix\n#\n255 0 0 Red\n0 255 0 Green\n0 0 255 Blue\n");
    open();
    // A folder with palettes already has no need of a first one.
    ASSERT_EQ(window().content.palettes, (std::vector<std::string>{"Mix", "Recent Colours"}));

    // Ctrl+Down on Red, then a drop of Blue on the top.
    ask(Kind::MoveColour, 0, 1);
    // The second index is where the colour ends up: Red goes from 0 to 1, and the selection
    // follows it.
    EXPECT_EQ(names(window().content), (std::vector<std::string>{"Green", "Red", "Blue"}));
    EXPECT_EQ(window().content.selected, 1u);
    ask(Kind::MoveColour, 2, 0);
    EXPECT_EQ(names(window().content), (std::vector<std::string>{"Blue", "Green", "Red"}));

    // The order is now Blue, Green, Red, so entry 1 is Green, renamed to Leaf, and entry 2 is Red,
    // deleted.
    dialogs().textAnswers.push_back({{"Leaf"}, true});
    ask(Kind::RenameColour, 1);
    ask(Kind::DeleteColour, 2);
    EXPECT_EQ(onDisk("Mix.gpl"), (std::vector<PaletteColour>{{rgb(0, 0, 255), "Blue"}, {rgb(0, 255, 0), "Leaf"}}));
    // With the last of three colours gone, the selection is on the last one left.
    EXPECT_EQ(window().content.selected, 1u);

    // Copy writes the copy format's text.
    run.app().picker->copyFormat = ColourFormat::Rgb;
    ask(Kind::CopyColour, 1);
    EXPECT_EQ(run.sim().clipboard.texts.back(), "rgb(0, 255, 0)");
}

TEST_F(PaletteWindowTest, RecentColoursAreReadOnlyButCopyAndDuplicate) {
    run.app().picker->recentColours = {rgb(1, 2, 3), rgb(4, 5, 6)};
    open();
    // Recent Colours is the last entry of the list, however many palettes come before it.
    const size_t recent = window().content.palettes.size() - 1;
    ask(Kind::Choose, recent);
    EXPECT_TRUE(window().content.readOnly);
    EXPECT_EQ(names(window().content), (std::vector<std::string>{"#010203", "#040506"}));

    // A copy and not a reference, since the requests below may change the content it is compared
    // with.
    const auto before = window().content;
    for (Kind k : {Kind::AddColour, Kind::DeleteColour, Kind::MoveColour, Kind::RenameColour, Kind::RenamePalette,
                   Kind::DeletePalette})
        ask(k, k == Kind::RenamePalette || k == Kind::DeletePalette ? recent : 0, 1);
    EXPECT_EQ(window().content.colours, before.colours);
    // Renaming is refused before a name is asked for, not after the user has typed one.
    EXPECT_TRUE(dialogs().textsAsked.empty());

    run.app().picker->recentColours.insert(run.app().picker->recentColours.begin(), rgb(7, 8, 9));
    // The open window picks up the longer list on the next tick, without any request.
    run.ticks(1);
    EXPECT_EQ(window().content.colours.size(), 3u);

    ask(Kind::DuplicatePalette, recent);
    // The copy is an ordinary palette with its own file, so it can be edited.
    EXPECT_FALSE(window().content.readOnly);
    EXPECT_EQ(onDisk("Recent Colours copy.gpl").size(), 3u);
}

TEST_F(PaletteWindowTest, ExportsByTheChosenExtension) {
    writeFile(file("Two.gpl"), "GIMP Palette\nName: Two\n#\n255 128 0 Orange\n0 0 0\n");
    open();
    // Matters only for the out.txt row below, where each colour is written in the copy format; the
    // other formats have a notation of their own.
    run.app().picker->copyFormat = ColourFormat::Rgb;
    struct Case {
        const char* file;
        const char* holds;
    };
    // Each row names a fragment the file must contain, not its whole text. The capitals in out.CSS
    // check that the extension's case does not matter.
    const Case kCases[] = {
        {"out.gpl", "255 128   0\tOrange"},
        {"out.CSS", "--orange: #ff8000;"},
        {"out.json", "\"hex\": \"#ff8000\""},
        {"out.txt", "rgb(255, 128, 0)\nrgb(0, 0, 0)"},
    };
    for (const Case& c : kCases) {
        const std::string path = folder.path() + "/" + c.file;
        dialogs().saveAnswers.push_back(path);
        ask(Kind::Export);
        EXPECT_NE(fileBytes(path).find(c.holds), std::string::npos) << c.file << ": " << fileBytes(path);
    }
    EXPECT_EQ(dialogs().saveAsked.back().suggestedName, "Two.gpl");
    const PaletteRead back = ReadGpl(fileBytes(folder.path() + "/out.gpl"));
    ASSERT_TRUE(back.whole());
    // The round trip keeps the black colour nameless: the hex text shown for it never gets into
    // the file as a name.
    EXPECT_EQ(back.palette->colours, (std::vector<PaletteColour>{{rgb(255, 128, 0), "Orange"}, {rgb(0, 0, 0), ""}}));

    // A folder that cannot be written is told.
    dialogs().saveAnswers.push_back(folder.path() + "/no/such/folder/out.gpl");
    // Counted just before the request, so that the check below means exactly one new box.
    const size_t boxes = dialogs().shown.size();
    ask(Kind::Export);
    ASSERT_EQ(dialogs().shown.size(), boxes + 1);
    EXPECT_NE(dialogs().shown.back().text.find("could not be exported"), std::string::npos);
}

TEST_F(PaletteWindowTest, ImportsAPaletteOrTheColoursOfAnyText) {
    open();
    struct Case {
        const char* file;
        const char* text;
        const char* palette;  // the name of the palette made; empty for none
        size_t colours;
    };
    // The rows run in order in one program and build on each other: "Sea copy" comes out only
    // because the row before has already made Sea. A .gpl file gives its inner name, while
    // brand.css gives its file name without the extension.
    const Case kCases[] = {
        {"brand.css", ":root { --brand-red: #c00; --ink: rgb(1, 2, 3); }", "brand", 2},
        {"Mine.gpl", "GIMP Palette\nName: Sea\n#\n0 0 128 Navy\n", "Sea", 1},
        // A name taken already gets a copy's name.
        {"again.gpl", "GIMP Palette\nName: Sea\n#\n0 0 129\n", "Sea copy", 1},
        {"empty.txt", "no colours here", "", 0},
    };
    for (const Case& c : kCases) {
        const std::string path = folder.path() + "/" + c.file;
        writeFile(path, c.text);
        dialogs().openAnswers.push_back(path);
        const size_t boxes = dialogs().shown.size();
        ask(Kind::Import);
        const auto& w = window().content;
        // An empty palette name marks a row that must make no palette; there the check is for one
        // new box instead.
        if (*c.palette) {
            EXPECT_EQ(w.palettes[w.chosen], c.palette) << c.file;
            EXPECT_EQ(w.colours.size(), c.colours) << c.file;
        } else {
            ASSERT_EQ(dialogs().shown.size(), boxes + 1) << c.file;
            EXPECT_NE(dialogs().shown.back().text.find("holds no colours"), std::string::npos);
        }
    }
    EXPECT_EQ(dialogs().openTypes.front().extension, "gpl");
}

TEST_F(PaletteWindowTest, SetAsReferenceMakesTheChosenColourTheContrastsReference) {
    writeFile(file("One.gpl"), "GIMP Palette\nName: One\n#\n1 2 3 Ink\n");
    open();
    EXPECT_TRUE(window().content.offersReference);
    const forms::Colour before = run.app().details->reference;
    // The palette holds a single colour, so index 5 is past its end and has to be ignored.
    ask(Kind::SetReference, 5);  // no such colour: nothing changes
    EXPECT_EQ(run.app().details->reference, before);
    ask(Kind::Select, 0);
    ask(Kind::SetReference, 0);
    EXPECT_EQ(run.app().details->reference, rgb(1, 2, 3));
}
