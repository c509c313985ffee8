/*
 * Checks the copying and saving of the magnified view as a picture, by hotkey and by menu, down to
 * single pixels and the suggested file name. The desktop is filled with colours that encode their
 * coordinates, so a pixel of the view tells which desktop point it shows. lookAt draws the view
 * around a point, popUp picks a menu entry, and the simulated clipboard, save dialog and encoder
 * record what reached them. The picture must be the view at the moment of asking, even if the
 * pointer moves on or the view is held.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/modMain.h"
#include "chrome/frmMenu.h"
#include "magnifier/sample.h"
#include "picker/hold.h"
#include "snapshot/snapshot_state.h"
#include "snapshot/view_picture.h"
#include "support/sim_run.h"

using forms::rgb;
using testing_support::SimRun;
using testing_support::TempFolder;
using testing_support::TestSkin;

namespace {

constexpr uint32_t kCtrlAlt = platform::modifier::kCtrl | platform::modifier::kAlt;

// Every desktop pixel carries its own coordinates; none is pure black or white.
forms::Colour marker(int32_t x, int32_t y) { return rgb(x & 0xFF, y & 0xFF, 77); }

// Opened in binary so that no line ends are translated. A file that cannot be opened gives an
// empty string.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A started program over a desktop of markers, its 95 x 51 view drawn at 500 % with the grid
// around (300, 200), the window away from it.
class ViewPictures : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin skin;
        skin.set("Window", "NormalSize", "120,70");
        skin.set("General", "ZoomArea", "0,0,95,51,Panel,View");
        skin.write(run.builtInSkinFolder(), "Rdx6g.ini");
        // The markers repeat every 256 pixels, since a channel holds only the low byte: column 300
        // is stored as 44.
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x) run.sim().desktop.setPixel({x, y}, marker(x, y));
        ASSERT_FALSE(run.start());
        // The 120 by 70 window then covers 500 to 620 across and 400 to 470 down, away from the
        // points the tests look at.
        run.app().frmMain.windowMoved({500, 400});
        run.app().defs.GridFlag = forms::vbTrue;
        lookAt({300, 200});
    }
    void lookAt(forms::Point pt) {
        run.app().defs.ZoomFactor = 5.0f;
        // Forces a redraw on the next tick even if the cursor is already at this point, so the new
        // zoom and grid are drawn.
        run.app().defs.LastMouseX = -100;
        run.sim().desktop.setCursor(pt);
        run.ticks(1);
    }
    void popUp(const std::string& answer) {
        // The answer must be queued before the menu opens. It is the caption without the tab and
        // shortcut behind it.
        run.sim().windows.menuAnswers.push_back(answer);
        run.app().frmMain.popupMenu(run.app().frmMenu.mnuFile);
    }
    // A reference to the live picture, which later ticks redraw. A test that needs the present
    // state must copy it.
    const forms::Image& view() { return run.app().frmMain.picZoom.image(); }
    SimRun run;
    TempFolder folder;
};

}  // namespace

TEST(ViewPictureName, TellsThePointAndTheColour) {
    struct Case {
        const char* why;
        Sample sample;
        const char* name;
    };
    const Case kCases[] = {
        {"the point, then the colour in capital hex", {{1121, 612}, rgb(0xA7, 0xF4, 0x0A)}, "lentix-1121x612-A7F40A.png"},
        {"leading zeros kept", {{0, 7}, rgb(1, 2, 3)}, "lentix-0x7-010203.png"},
        {"a monitor left of and above the primary one", {{-1920, -5}, rgb(255, 255, 255)}, "lentix--1920x-5-FFFFFF.png"},
        {"a colour not read is left out", {{10, 20}, std::nullopt}, "lentix-10x20.png"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // The minus sign of a negative coordinate is kept, so -1920 gives two dashes in a row
        // after "lentix".
        EXPECT_EQ(ViewPictureName(c.sample), c.name);
    }
}

TEST_F(ViewPictures, TheHotkeyAndTheMenuCopyTheViewAsShownWithItsGridAndMark) {
    ASSERT_TRUE(run.sim().hotkeys.press({kCtrlAlt, "S"}));
    auto& images = run.sim().clipboard.images;
    ASSERT_EQ(images.size(), 1u);
    const forms::Image& copied = images.back();
    EXPECT_EQ(copied, view()) << "the picture is the view's pixels, device for device";
    EXPECT_EQ(copied.width(), 95);
    EXPECT_EQ(copied.height(), 51);
    // Magnified: the cell of the pointer's pixel holds its marker, inside the picked
    // pixel's black outline (cell 45..50 x 25..30 at 500 %).
    EXPECT_EQ(*copied.pixel(47, 27), marker(300, 200));
    EXPECT_EQ(*copied.pixel(45, 27), rgb(0, 0, 0)) << "the mark";
    EXPECT_EQ(*copied.pixel(42, 27), marker(299, 200));
    // Column 40 and row 10 begin the cell one to the left of the pointer's and three above it:
    // rows are 5 high, the pointer's begins at 25, and 200 - 3 is 197. The grid is drawn on that
    // first pixel, so the marker is not seen there.
    EXPECT_NE(*copied.pixel(40, 10), marker(299, 197)) << "a grid line";
    EXPECT_TRUE(run.sim().clipboard.texts.empty()) << "no text in place of the picture";

    // Another point than before, so the second picture cannot pass by being the first one again.
    lookAt({100, 50});
    popUp("Copy &View as Picture");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images.back(), view());
    EXPECT_EQ(*images.back().pixel(47, 27), marker(100, 50));
    EXPECT_EQ(run.app().snapshot->mnuCopyView.caption(), "Copy &View as Picture\tCtrl+Alt+S");
}

TEST_F(ViewPictures, AHeldViewIsCopiedAsHeldWhereverThePointerGoes) {
    ToggleHold(run.app());
    run.ticks(1);
    // A copy, because lookAt moves the pointer and runs another tick.
    const forms::Image held = view();
    lookAt({10, 10});
    ASSERT_TRUE(run.sim().hotkeys.press({kCtrlAlt, "S"}));
    ASSERT_EQ(run.sim().clipboard.images.size(), 1u);
    EXPECT_EQ(run.sim().clipboard.images.back(), held);
    EXPECT_EQ(*held.pixel(47, 27), marker(300, 200));
    // The name also comes from the held sample at (300, 200), not from the pointer, which is now
    // at (10, 10).
    ASSERT_EQ(TakeViewPicture(run.app())->name, ViewPictureName({{300, 200}, marker(300, 200)}));
}

TEST_F(ViewPictures, SaveWritesThePngOfTheViewAsItWasWhenAskedUnderItsName) {
    auto& dialogs = run.sim().dialogs;
    const std::string path = folder.path() + "/view.png";
    dialogs.saveAnswers.push_back(path);
    // The dialog's own loop goes on with the ticks: the view follows the pointer meanwhile.
    dialogs.whileSaveOpen = [this](const sim::Dialogs::SaveQuestion&) { lookAt({20, 30}); };
    const forms::Image asked = view();
    popUp("Save Vie&w...");
    ASSERT_EQ(dialogs.saveAsked.size(), 1u);
    // 300 keeps its low byte 44, which is 2C; 200 is C8 and 77 is 4D.
    EXPECT_EQ(dialogs.saveAsked[0].suggestedName, "lentix-300x200-2CC84D.png");
    EXPECT_EQ(dialogs.saveAsked[0].type.extension, "png");
    // Shows that the view did change while the dialog was open. Only then does the match with the
    // encoded picture mean that it was taken before the dialog.
    EXPECT_NE(view(), asked);
    ASSERT_EQ(run.sim().pictures.encoded.size(), 1u);
    EXPECT_EQ(run.sim().pictures.encoded[0], asked);
    EXPECT_EQ(fileBytes(path), "PNG 95x51") << "the encoder's bytes as they came";
    EXPECT_TRUE(dialogs.shown.empty());

    // Cancelled: nothing written, nothing told.
    std::filesystem::remove(path);
    // The one queued answer is used up, and a dialog without an answer counts as cancelled. The
    // file was removed above, so finding it again would mean a new write.
    dialogs.whileSaveOpen = nullptr;
    popUp("Save Vie&w...");
    EXPECT_EQ(dialogs.saveAsked.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ViewPictures, AFailedSaveSaysWhyAndTheProgramGoesOn) {
    struct Case {
        const char* why;
        std::string path;
        std::string reason;
        bool encodingFails = false;
    };
    // A folder takes the name of the file to be written, so opening it for writing fails.
    std::filesystem::create_directory(folder.path() + "/taken.png");
    const Case kCases[] = {
        {"a folder that is not there", folder.path() + "/gone/view.png", "No such file or directory"},
#ifdef _WIN32
        {"a folder where the file would go", folder.path() + "/taken.png", "Permission denied"},
#else
        {"a folder where the file would go", folder.path() + "/taken.png", "Is a directory"},
#endif
        {"the system cannot encode the picture", folder.path() + "/view.png", "the picture could not be encoded", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        auto& dialogs = run.sim().dialogs;
        // All cases share one run, so the previous message is cleared to keep the count at 1. The
        // encoding switch is likewise set anew in each case.
        dialogs.shown.clear();
        dialogs.saveAnswers.push_back(c.path);
        run.sim().pictures.failEncoding = c.encodingFails;
        popUp("Save Vie&w...");
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "Lentix could not save the view as \"" + c.path + "\": " + c.reason + ".");
        // Not a plain exists(), because in one case the path is a folder, which is there before
        // and after.
        EXPECT_FALSE(std::filesystem::is_regular_file(c.path)) << "no file left";
        EXPECT_FALSE(run.sim().process.ended);
        lookAt({120, 80});
        EXPECT_EQ(*view().pixel(47, 27), marker(120, 80)) << "the view goes on";
    }
}
