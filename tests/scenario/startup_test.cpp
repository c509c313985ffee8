/*
 * Puts skins and stored settings into a simulated machine, runs the program's start-up on it, and
 * checks which skin was loaded, which messages appeared and how the process ended. Skins and
 * settings must be in place before start(), because start-up reads them to choose a skin. In these
 * tests start() returns true where the program ended during start-up and false where the window
 * came up. Skins are tried in the order current, default, built-in, with one message for each
 * failure and a fatal message when none is left. The last tests call single helpers such as
 * FileExists and ShowError directly, load the shipped skin, and check the first frame.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/modMain.h"
#include "app/program.h"
#include "platform/files.h"
#include "support/sim_run.h"

using forms::vbFalse;
using forms::vbTrue;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

// The whole text when the Skins folder exists but holds no usable skin. When the folder itself is
// missing, the program adds a further sentence, so that test compares only the start.
const char* const kFatal = "Lentix can't load any of the skins properly. Lentix will exit! Please submit a valid skin.";
const char* const kErrorTitle = ":: Lentix [ Error Message ] ::";
const std::string kSkinsKey = "Software\\Orvek Software\\Lentix\\Skins";

// The skins a user chose in an earlier run, as the settings hold them.
void StoreSkins(SimRun& run, const std::string& currentPath, const std::string& currentFile, const std::string& defaultPath,
                const std::string& defaultFile) {
    // Writes straight into the simulated settings, so it must be called before start(). No skin
    // files are created here: a path may name a folder that does not exist, which is how a lost
    // skin is set up.
    auto& store = run.sim().settings;
    // The stored string data includes its closing NUL. Values read back by Saved carry it too,
    // which is why the expectations there append '\0'.
    const auto sz = [](const std::string& text) { return platform::StoredValue{platform::kRegSz, text + '\0'}; };
    store.set(platform::kCurrentUser, "Software\\Orvek Software\\Lentix", "ProgramPath", sz(run.programFolder()));
    store.set(platform::kCurrentUser, kSkinsKey, "CurrentSkinPath", sz(currentPath));
    store.set(platform::kCurrentUser, kSkinsKey, "CurrentSkinFile", sz(currentFile));
    store.set(platform::kCurrentUser, kSkinsKey, "DefaultSkinPath", sz(defaultPath));
    store.set(platform::kCurrentUser, kSkinsKey, "DefaultSkinFile", sz(defaultFile));
}

// Returns the raw data, closing NUL included. A value that is absent gives "(none)", so a
// comparison fails with readable text instead of dereferencing an empty optional.
std::string Saved(SimRun& run, const char* name) {
    const auto value = run.sim().settings.query(platform::kCurrentUser, kSkinsKey, name);
    return value ? value->data : "(none)";
}

// A user's current skin whose window has no size, and a default skin that is gone.
class Fallback : public ::testing::Test {
protected:
    // Only the sizeless skin is written to disk. The members below are already initialised when
    // this body runs, so bad is usable here.
    Fallback() {
        TestSkin sizeless;
        // The entry is present and has two fields, so the file is found and parsed and the skin
        // fails on the value alone. That gives a different message from a missing file.
        sizeless.set("Window", "NormalSize", "0,0");
        sizeless.write(bad, "Skin.ini");
    }
    // Both fields of '0,0' are too small, but the message names field 0 because the first bad one
    // is reported.
    std::string badValue() const {
        return "The skin file '" + platform::joinPath(bad, "Skin.ini") +
               "' has a bad value for 'NormalSize' in [Window]: '0,0' (field 0 is a size below 1 pixel). Lentix will "
               "load the default skin.";
    }
    std::string notFound(const std::string& folder, const char* file) const {
        return "File '" + platform::joinPath(folder, file) + "' not found! Lentix will load the default skin.";
    }
    // A reference to the live log, which grows with each message. The counts in the tests are
    // therefore totals since the fixture was built.
    const std::vector<sim::Message>& shown() { return run.sim().dialogs.shown; }

    // Must stay declared before bad and gone: members are initialised in declaration order, and
    // both paths are built from run.programFolder().
    SimRun run;
    std::string bad = run.programFolder() + "/Skins/Bad";
    // This folder is never created, so a skin stored with this path is reported as not found.
    std::string gone = run.programFolder() + "/Skins/Gone";
};

}  // namespace

TEST(StartUp, HideAllElementsLeavesEveryElementHiddenTinyAndOutside) {
    SimRun run;
    FrmMain& f = run.app().frmMain;
    // Gives one label values that differ from the expected ones, so that the checks below show a
    // real reset and not just a label that was empty from the beginning.
    f.lblExit.setCaption("stale");
    f.lblExit.setToolTipText("stale");
    f.lblExit.setBackStyle(1);
    HideAllElements(run.app());

    // Form sizes are in twips, 15 to a pixel here, so 150 is a window of 10 by 10 pixels.
    EXPECT_EQ(f.width(), 150);
    EXPECT_EQ(f.height(), 150);
    for (const forms::Control* c : f.controls()) {
        SCOPED_TRACE(c->name());
        EXPECT_FALSE(c->visible());
        // A 5 pixel square at -100 ends at -95, well outside the window's client area, so the
        // element could not be seen even if it were made visible.
        EXPECT_EQ(c->pixelRect(), (forms::Rect{-100, -100, 5, 5}));
        // Caption, tool tip and back style are checked on labels only. The kind test also makes
        // the static_cast below valid.
        if (c->kind() != forms::ControlKind::Label) continue;
        const auto* label = static_cast<const forms::Label*>(c);
        EXPECT_EQ(label->caption(), "");
        EXPECT_EQ(label->toolTipText(), "");
        EXPECT_EQ(label->backStyle(), 0);
    }
}

TEST(StartUp, FirstRunShowsTheBuiltInSkinAtTheTopLeftCornerAt100Percent) {
    SimRun run;
    // Nothing is stored in the settings, so this skin can only be found through the program's own
    // defaults.
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    ASSERT_FALSE(run.start());

    Lentix& app = run.app();
    EXPECT_TRUE(run.sim().dialogs.shown.empty());
    EXPECT_TRUE(app.frmMain.visible());
    EXPECT_EQ(app.frmMain.pixelBounds(), (forms::Rect{0, 0, 40, 30}));
    EXPECT_EQ(app.defs.CurrentSkinPath, run.builtInSkinFolder());
    EXPECT_EQ(app.defs.CurrentSkinFile, "Rdx6g.ini");
    EXPECT_EQ(app.defs.OnTopFlag, vbFalse);
    EXPECT_EQ(app.defs.GridFlag, vbFalse);
    // The slider receives 0.1: zoom 1, its caption, the knob a tenth along its travel of 10.
    EXPECT_EQ(app.defs.ZoomFactor, 1.0f);
    EXPECT_EQ(app.defs.SliderPercent, 0.1f);
    EXPECT_EQ(app.frmMain.lblZoom.caption(), "100%");
    // A tenth of the travel of 10 moves the knob by 1, so 21 means that the travel begins at 20.
    EXPECT_EQ(app.frmMain.picSlider.left(), 21);
    // -100 is the mark the slider leaves to force a redraw. It is still here after start(), so the
    // next tick will draw the view whatever the cursor does.
    EXPECT_EQ(app.defs.LastMouseX, -100);
    // An assertion, not an expectation, because the next line dereferences the region.
    ASSERT_TRUE(app.frmMain.region());
    EXPECT_FALSE(app.frmMain.region()->contains({0, 0})) << "the magenta corner is cut out";
    // The shade window gets its outline when the skin loads, although it stays hidden.
    EXPECT_TRUE(app.frmShade.region()->contains({1, 0}));
    EXPECT_FALSE(app.frmShade.visible());
}

// A program folder without its Skins folder is a copy unpacked in part: the fatal message
// says so.
TEST(StartUp, WithoutAnyValidSkinTheProgramEndsAfterTheFatalMessage) {
    // No skin is written, so the built-in skin's file and the Skins folder around it are both
    // absent.
    SimRun run;
    ASSERT_TRUE(run.start());

    const auto& shown = run.sim().dialogs.shown;
    const std::string ini = platform::joinPath(run.builtInSkinFolder(), "Rdx6g.ini");
    // One message for the current skin, one for the default and the fatal one. With nothing
    // stored, both attempts name the same built-in file.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "File '" + ini + "' not found! Lentix will load the default skin.");
    EXPECT_EQ(shown[1].text, shown[0].text) << "the default skin is tried as well";
    // Only the fixed parts of the added sentence are compared; what follows the colon is left
    // open.
    EXPECT_TRUE(shown[2].text.starts_with(std::string(kFatal) + " The Skins folder ")) << shown[2].text;
    EXPECT_NE(shown[2].text.find(" is missing: "), std::string::npos) << shown[2].text;
    for (const auto& m : shown) {
        EXPECT_EQ(m.title, kErrorTitle);
        EXPECT_EQ(m.style, 16);
    }
    EXPECT_TRUE(run.sim().process.ended);
    EXPECT_EQ(run.sim().process.status, EXIT_FAILURE);
    EXPECT_FALSE(run.app().frmMain.visible());
}

TEST(StartUp, AStoredSkinWithoutWindowSizeFallsBackToTheDefaultSkin) {
    // The two keys size different windows, the main one and the shade. Each must be enough by
    // itself to reject the skin.
    for (const char* key : {"NormalSize", "ShadeSize"}) {
        SCOPED_TRACE(key);
        // A new run for each key, so that messages and settings of the first pass cannot count in
        // the second.
        SimRun run;
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        const std::string bad = run.programFolder() + "/Skins/Bad";
        TestSkin sizeless;
        sizeless.set("Window", key, "0,0");
        sizeless.write(bad, "Skin.ini");
        StoreSkins(run, bad, "Skin.ini", run.builtInSkinFolder(), "Rdx6g.ini");
        ASSERT_FALSE(run.start());

        const auto& shown = run.sim().dialogs.shown;
        // The chain stops at the first skin that loads: the current one fails with one message,
        // the default succeeds silently.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "The skin file '" + platform::joinPath(bad, "Skin.ini") + "' has a bad value for '" + key +
                                     "' in [Window]: '0,0' (field 0 is a size below 1 pixel). Lentix will load the default skin.");
        EXPECT_EQ(shown[0].title, kErrorTitle);
        EXPECT_TRUE(run.app().frmMain.visible());
        // Both widths must be those of the default skin, 40 and 20. A value kept from the rejected
        // skin would show here, whichever key was bad.
        EXPECT_EQ(run.app().frmMain.pixelBounds().w, 40);
        EXPECT_EQ(run.app().frmShade.pixelBounds().w, 20);
        EXPECT_EQ(run.app().defs.CurrentSkinPath, run.builtInSkinFolder()) << "the skin saved at exit";
    }
}

// Walks the whole chain: the current skin has a bad value, the default is not found, and the
// built-in one loads without a message of its own.
TEST_F(Fallback, BrokenCurrentAndDefaultSkinsFallBackToTheBuiltInSkin) {
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    StoreSkins(run, bad, "Skin.ini", gone, "Skin.ini");
    ASSERT_FALSE(run.start());

    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, badValue());
    EXPECT_EQ(shown()[1].text, notFound(gone, "Skin.ini"));
    EXPECT_TRUE(run.app().frmMain.visible());
    EXPECT_EQ(run.app().frmMain.pixelBounds().w, 40);
    ASSERT_TRUE(run.app().frmMain.region());

    // The next start loads the built-in skin first; the default stays as the user set it.
    EXPECT_THROW(QuitApp(run.app()), sim::ProgramEnded);
    // The simulated process ends by throwing, so EXPECT_THROW both checks the exit and lets the
    // test go on to read what was saved.
    EXPECT_EQ(run.sim().process.status, EXIT_SUCCESS);
    EXPECT_EQ(Saved(run, "CurrentSkinPath"), run.builtInSkinFolder() + '\0');
    // The literal has to become a std::string first. Adding '\0' to a plain char pointer would be
    // pointer arithmetic and append nothing.
    EXPECT_EQ(Saved(run, "CurrentSkinFile"), std::string("Rdx6g.ini") + '\0');
    EXPECT_EQ(Saved(run, "DefaultSkinPath"), gone + '\0');
}

TEST_F(Fallback, WhenTheBuiltInSkinIsBrokenTooTheProgramEndsInFailure) {
    TestSkin broken;
    // The skin file itself is present here and names a picture that is not, so this attempt fails
    // with the image message instead of the file message.
    broken.set("Image Files", "Over", "missing.bmp");
    broken.write(run.builtInSkinFolder(), "Rdx6g.ini");
    StoreSkins(run, bad, "Skin.ini", gone, "Skin.ini");
    ASSERT_TRUE(run.start());

    // Three failed skins and the fatal message. The fixture wrote its bad skin below Skins, so
    // that folder exists and the fatal text has nothing added to it.
    ASSERT_EQ(shown().size(), 4u);
    EXPECT_EQ(shown()[0].text, badValue());
    EXPECT_EQ(shown()[1].text, notFound(gone, "Skin.ini"));
    EXPECT_EQ(shown()[2].text, "Image file not found. Lentix will load the default skin.");
    EXPECT_EQ(shown()[3].text, kFatal);
    EXPECT_EQ(run.sim().process.status, EXIT_FAILURE);
    EXPECT_FALSE(run.app().frmMain.visible());
    EXPECT_EQ(Saved(run, "DefaultSkinPath"), gone + '\0') << "the settings are saved on the way out";
}

TEST_F(Fallback, AStoredDefaultThatIsTheBuiltInSkinIsTriedOnce) {
    // The built-in skin is not written, so the stored default fails. A further attempt at the same
    // file would give a second identical message and a count of 4.
    StoreSkins(run, bad, "Skin.ini", run.builtInSkinFolder(), "Rdx6g.ini");
    ASSERT_TRUE(run.start());

    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[0].text, badValue());
    EXPECT_EQ(shown()[1].text, notFound(run.builtInSkinFolder(), "Rdx6g.ini"));
    EXPECT_EQ(shown()[2].text, kFatal);
    EXPECT_EQ(run.sim().process.status, EXIT_FAILURE);
}

TEST(StartUp, AStoredSkinThatIsGoneFallsBackToTheDefaultSkin) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    const std::string main = "Software\\Orvek Software\\Lentix";
    const std::string gone = run.programFolder() + "/Skins/Gone";
    auto& store = run.sim().settings;
    // Unlike StoreSkins, this leaves out the default skin's values, so the fallback has to come
    // from the program's own default, the built-in skin.
    store.set(platform::kCurrentUser, main, "ProgramPath", {platform::kRegSz, run.programFolder() + '\0'});
    store.set(platform::kCurrentUser, main + "\\Skins", "CurrentSkinPath", {platform::kRegSz, gone + '\0'});
    store.set(platform::kCurrentUser, main + "\\Skins", "CurrentSkinFile", {platform::kRegSz, std::string("Gone.ini") + '\0'});
    ASSERT_FALSE(run.start());

    const auto& shown = run.sim().dialogs.shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "File '" + platform::joinPath(gone, "Gone.ini") + "' not found! Lentix will load the default skin.");
    EXPECT_TRUE(run.app().frmMain.visible());
    EXPECT_EQ(run.app().frmMain.width(), 40 * 15) << "the default skin's size";
}

TEST(StartUp, AStoredSkinInAFolderNamedBeyondAsciiLoads) {
    // Letters of the Western code page, and letters of none that Windows gives a Western user.
    for (const char* name : {"Gr\u00FCn", "\u0394\u03B7\u03BC\u03AE\u03C4\u03C1\u03B7\u03C2", "\u7A0B\u5E8F"}) {
        SCOPED_TRACE(name);
        SimRun run;
        TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
        TestSkin stored;
        // A colour of its own for the stored skin's main picture, so the pixel read at the end
        // tells it from the built-in skin, which is also there and would load as a fallback.
        stored.main.fill(forms::rgb(0, 120, 240));
        const std::string folder = platform::joinPath(platform::joinPath(run.programFolder(), "Skins"), name);
        const std::string file = std::string(name) + ".ini";
        stored.write(folder, file);
        const std::string main = "Software\\Orvek Software\\Lentix";
        auto& store = run.sim().settings;
        store.set(platform::kCurrentUser, main, "ProgramPath", {platform::kRegSz, run.programFolder() + '\0'});
        store.set(platform::kCurrentUser, main + "\\Skins", "CurrentSkinPath", {platform::kRegSz, folder + '\0'});
        store.set(platform::kCurrentUser, main + "\\Skins", "CurrentSkinFile", {platform::kRegSz, file + '\0'});
        ASSERT_FALSE(run.start());

        // GoogleTest evaluates the streamed text only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(run.sim().dialogs.shown.empty()) << run.sim().dialogs.shown.front().text;
        EXPECT_EQ(run.app().defs.CurrentSkinPath, folder);
        EXPECT_EQ(run.app().frmMain.surface().pixel(20, 20), forms::rgb(0, 120, 240)) << "the stored skin's picture";
    }
}

// The built-in skin lacks a picture, so start-up shows three boxes: two failed attempts and the
// fatal message. Each box runs ticks from inside start(), while the main window is still hidden
// and no skin is complete.
TEST(StartUp, TicksGoOnWhileAStartUpMessageIsOpen) {
    SimRun run;
    TestSkin skin;
    skin.set("Image Files", "Over", "missing.bmp");
    skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
    run.sim().desktop.setCursor({7, 8});
    int ticksDuringBoxes = 0;
    // Has to be set before start(), since the boxes open during that call.
    run.sim().dialogs.whileOpen = [&](const sim::Message&) {
        run.ticks(3);
        // Counts boxes, not ticks: three boxes with three ticks each are nine ticks and a count of
        // 3.
        ++ticksDuringBoxes;
        EXPECT_EQ(run.app().frmMain.lblMouseX.caption(), "7") << "the tick runs on the hidden elements";
    };
    EXPECT_TRUE(run.start());
    EXPECT_EQ(ticksDuringBoxes, 3);
}

TEST(StartUp, FileExistsIsTrueOnlyForOrdinaryFiles) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    EXPECT_EQ(FileExists(run.app(), run.builtInSkinFolder() + "/Rdx6g.ini"), vbTrue);
    EXPECT_EQ(FileExists(run.app(), run.builtInSkinFolder()), vbFalse) << "a folder";
    EXPECT_EQ(FileExists(run.app(), run.programFolder() + "/no/such/folder/x.ini"), vbFalse);
    EXPECT_EQ(FileExists(run.app(), ""), vbFalse);
    // The bytes FF and FE occur nowhere in UTF-8. Such a name must give a plain false, without an
    // exception or a message.
    EXPECT_EQ(FileExists(run.app(), run.programFolder() + "/\xFF\xFE.ini"), vbFalse) << "a name that is no UTF-8";
    EXPECT_TRUE(run.sim().dialogs.shown.empty());
}

TEST(StartUp, ShowErrorReturnsUnlessAskedToQuit) {
    SimRun run;
    ShowError(run.app(), "Something went wrong.", vbFalse);
    ASSERT_EQ(run.sim().dialogs.shown.size(), 1u);
    EXPECT_EQ(run.sim().dialogs.shown[0].text, "Something went wrong.");
    EXPECT_FALSE(run.sim().process.ended);
    // When asked to quit, ShowError does not come back to its caller: the simulated process ends
    // by throwing, with the failure status, where QuitApp ends with success.
    EXPECT_THROW(ShowError(run.app(), "Fatal.", vbTrue), sim::ProgramEnded);
    EXPECT_TRUE(run.sim().process.ended);
    EXPECT_EQ(run.sim().process.status, EXIT_FAILURE);
}

TEST(StartUp, TheShippedDefaultSkinLoadsCleanly) {
    SimRun run;
    run.installDefaultSkin();
    ASSERT_FALSE(run.start());
    const Lentix& app = run.app();
    EXPECT_TRUE(run.sim().dialogs.shown.empty()) << run.sim().dialogs.shown.at(0).text;
    EXPECT_EQ(app.defs.SkinName, "Rdx6g");
    const forms::Rect window = app.frmMain.pixelBounds();
    EXPECT_FALSE(app.frmMain.region()->contains({0, 0})) << "rounded corners are cut out";
    EXPECT_TRUE(app.frmMain.region()->contains({window.w / 2, window.h / 2}));
    EXPECT_TRUE(app.frmShade.region()->contains({app.frmShade.pixelBounds().w / 2, 1}));
    for (const forms::Control* c : app.frmMain.controls()) {
        // HideAllElements parks elements at -100, -100, outside any outline, so hidden ones are
        // left out of this check.
        if (!c->visible()) continue;
        SCOPED_TRACE(c->name());
        // Only the top left corner of each element is tested, not its whole rectangle.
        const forms::Point corner{c->pixelRect().x, c->pixelRect().y};
        EXPECT_TRUE(app.frmMain.region()->contains(corner)) << "every element lies inside the outline";
    }
}

// The first tick runs before the window shows, so that its first frame already shows the
// pointer's place and colour, and the view around it, never the readouts of the design.
TEST(StartUp, TheWindowFirstShowsTheReadoutsOfThePointer) {
    SimRun run;
    TestSkin().write(run.builtInSkinFolder(), "Rdx6g.ini");
    run.sim().desktop.setCursor({100, 60});
    run.sim().desktop.setPixel({100, 60}, forms::rgb(18, 52, 86));
    // No ticks are run by the test, so the readouts can only come from the tick inside
    // StartProgram. The colour 18, 52, 86 is 12, 34, 56 in hex, hence "#123456".
    StartProgram(run.app(), kBringBackRequest);

    const FrmMain& f = run.app().frmMain;
    ASSERT_TRUE(f.visible());
    const std::pair<const forms::Label*, const char*> shown[] = {
        {&f.lblMouseX, "100"}, {&f.lblMouseY, "60"}, {&f.lblRed, "18"},
        {&f.lblGreen, "52"},   {&f.lblBlue, "86"},   {&f.lblHTML, "#123456"},
    };
    for (const auto& [label, text] : shown) EXPECT_EQ(label->caption(), text) << label->name();
    // The slider's -100 has been replaced by the cursor's column, which happens when the view is
    // redrawn.
    EXPECT_EQ(run.app().defs.LastMouseX, 100) << "the view was drawn around the pointer";
}
