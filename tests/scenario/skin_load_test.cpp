/*
 * Writes small skins to disk, loads them with LoadSkin and checks what reaches the windows, the
 * program's state and the message box. A test alters a skin with set(), puts it on disk with
 * write() and then calls load(); a change made after write() would not be seen. A load gives
 * vbTrue and no box, or vbFalse and one box that says why. Boxes pile up in shown(), so the loops
 * over bad skins clear it before each load. Field numbers in the messages count from 0.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/modMain.h"
#include "skins/modSkins.h"
#include "platform/files.h"
#include "support/sim_run.h"

using forms::rgb;
using forms::vbFalse;
using forms::vbTrue;
using testing_support::SimRun;
using testing_support::TestSkin;

namespace {

class SkinLoad : public ::testing::Test {
protected:
    // Prepares by hand the state that a load begins from, without starting the program. As the
    // elements are hidden here, a test can tell from a visible one that the load got as far as
    // placing it.
    SkinLoad() {
        HideAllElements(app());
        InitDefaults(app());
        folder = run.programFolder() + "/skins/test";
        ini = platform::joinPath(folder, "Test.ini");
    }
    Lentix& app() { return run.app(); }
    FrmMain& f() { return run.app().frmMain; }
    // The name has to match the one that write(folder) gives the file when no name is passed.
    forms::Boolean load() { return LoadSkin(app(), folder, "Test.ini"); }
    const std::vector<sim::Message>& shown() { return run.sim().dialogs.shown; }

    SimRun run;
    TestSkin skin;
    std::string folder, ini;
};

}  // namespace

TEST_F(SkinLoad, AValidSkinPlacesEveryElementAndTheWindows) {
    // The fields are x, y, width, height, back style, colour name and tool tip. Seven are needed,
    // and one more does no harm.
    skin.set("General", "Exit", "30,1,9,5,1,Panel,Exit,an eighth field is ignored");
    skin.set("General", "Minimize", "20.5,1,9,5,0.5,Panel,Minimize");
    skin.write(folder);
    ASSERT_EQ(load(), vbTrue);
    EXPECT_TRUE(shown().empty());

    EXPECT_EQ(app().defs.CurrentSkinPath, folder);
    EXPECT_EQ(app().defs.CurrentSkinFile, "Test.ini");
    EXPECT_EQ(app().defs.SkinName, "Test");
    EXPECT_EQ(app().defs.SkinNotes, "For tests");
    // The form measures in units of 15 to a pixel, so 40 x 30 pixels are 600 x 450.
    EXPECT_EQ(f().width(), 40 * 15);
    EXPECT_EQ(f().height(), 30 * 15);
    EXPECT_EQ(app().frmShade.pixelBounds().w, 20);
    EXPECT_EQ(app().frmShade.pixelBounds().h, 10);
    EXPECT_EQ(app().defs.TransColor, 0x00FF00FFu);
    EXPECT_EQ(*f().picture(), skin.main);
    EXPECT_EQ(*f().picOver.picture(), skin.over);
    EXPECT_EQ(*app().frmShade.picture(), skin.shade);

    for (const forms::Control* c : f().controls()) {
        SCOPED_TRACE(c->name());
        // These two pictures stay hidden even with a valid skin, while every other control must be
        // shown.
        const bool holder = c == &f().picOver || c == &f().picTrayIcon;
        EXPECT_EQ(c->visible(), !holder);
    }
    EXPECT_EQ(f().lblExit.pixelRect(), (forms::Rect{30, 1, 9, 5}));
    EXPECT_EQ(f().lblExit.backStyle(), 1);
    EXPECT_EQ(f().lblExit.backColour(), rgb(1, 2, 3));
    EXPECT_EQ(f().lblExit.toolTipText(), "Exit");
    // Halves go to the even number: 0.5 becomes 0, while the 1.5 among the malformed skins becomes
    // 2 and is refused.
    EXPECT_EQ(f().lblMinimize.backStyle(), 0) << "0.5 rounds to transparent";
    EXPECT_EQ(f().lblMinimize.left(), 20.5f) << "rectangles are taken unrounded";
    EXPECT_EQ(f().picZoom.pixelRect(), (forms::Rect{1, 7, 15, 11}));
    EXPECT_EQ(f().picZoom.toolTipText(), "View");
    EXPECT_EQ(f().lblMouseX.fontName(), "Test Face");
    EXPECT_EQ(f().lblMouseX.fontSize(), 9.0f);
    EXPECT_EQ(f().lblMouseX.foreColour(), rgb(200, 210, 220));
    EXPECT_EQ(f().lblMouseX.caption(), "") << "the loader never writes a caption";
    EXPECT_EQ(f().picSlider.pixelRect(), (forms::Rect{20, 25, 3, 4}));
    EXPECT_EQ(app().defs.SliderTravelX, 10);
    EXPECT_EQ(app().defs.LastKnobPos, 0);
}

TEST_F(SkinLoad, AbsentSkinTextsBecomeTheIniPathAndColoursClamp) {
    // A null value leaves the key out of the file, which is not the same as an empty value.
    skin.set("Skin Info", "SkinAuthor", nullptr);
    // Each part is brought into 0 to 255, so 300 becomes 255 and -4 becomes 0, and the skin still
    // loads.
    skin.set("Colors", "TransColor", "300,0,-4");
    // Counted from 0, field 3 is the vertical travel of 60, field 7 the last spare value, and
    // fields 8 and 9 the knob's width and height.
    skin.set("General", "Slider", "20,25,0,60,1,2,3,4,3,4");
    skin.write(folder);
    ASSERT_EQ(load(), vbTrue);
    EXPECT_EQ(app().defs.SkinAuthor, ini);
    EXPECT_EQ(app().defs.TransColor, rgb(255, 0, 0));
    EXPECT_EQ(app().defs.SliderTravelY, 60) << "a vertical slider";
    EXPECT_EQ(app().defs.SliderSpare4, 4);
}

TEST_F(SkinLoad, AMissingIniFileChangesNothing) {
    // A marker that any write to the path would replace. No skin is put on disk here, so the load
    // ends at the missing ini file.
    app().defs.CurrentSkinPath = "before";
    ASSERT_EQ(load(), vbFalse);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "File '" + ini + "' not found! Lentix will load the default skin.");
    EXPECT_EQ(app().defs.CurrentSkinPath, "before");
    // 150 units are 10 pixels, the width the window has before any skin is applied.
    EXPECT_EQ(f().width(), 150);
}

TEST_F(SkinLoad, AMissingPictureKeepsWhatWasAppliedBeforeIt) {
    skin.write(folder);
    std::filesystem::remove(folder + "/over.bmp");
    app().defs.TransColor = rgb(1, 1, 1);
    // A failed load is not rolled back. Size, main picture and skin name are set before over.bmp
    // is looked for, the transparent colour and the elements after it. LoadSkin does not load the
    // default skin itself either: the current file is still Test.ini afterwards, so the caller has
    // to act on vbFalse.
    ASSERT_EQ(load(), vbFalse);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Image file not found. Lentix will load the default skin.");
    EXPECT_EQ(f().width(), 40 * 15) << "the new size stays";
    EXPECT_EQ(*f().picture(), skin.main) << "and so does the main picture";
    EXPECT_EQ(app().defs.CurrentSkinFile, "Test.ini");
    EXPECT_EQ(app().defs.TransColor, rgb(1, 1, 1)) << "the transparent colour is the previous one";
    EXPECT_FALSE(f().lblExit.visible());
}

TEST_F(SkinLoad, SkinsMadeOnWindowsFindTheirPictures) {
    // This first write is needed for its main.bmp, which is then moved into Pics.
    skin.write(folder);
    std::filesystem::create_directories(folder + "/Pics");
    std::filesystem::rename(folder + "/main.bmp", folder + "/Pics/Main.BMP");
    skin.set("Image Files", "Main", "pics\\main.bmp");
    // Puts the new picture name into the ini file. Any main.bmp in the skin folder itself is
    // removed afterwards, so the load can succeed only by turning the backslash into a folder step
    // and ignoring letter case: pics\main.bmp has to find Pics/Main.BMP.
    skin.write(folder);
    std::filesystem::remove(folder + "/main.bmp");
    EXPECT_EQ(load(), vbTrue);
    EXPECT_TRUE(shown().empty());
}

TEST_F(SkinLoad, AMalformedSkinIsReportedAndNeverCrashes) {
    // A null value means that the key is absent. The reason is a part of the message, not the
    // whole of it.
    struct Case { const char* why; const char* section; const char* key; const char* value; const char* reason; };
    // A limit can be broken by a sum: 30000 and 5000 each fit 16 bits, but the track would end at
    // 35000, above 32767. The 40000 is too large by itself, and so is a height of 100000 against
    // the limit of 8192.
    const Case kCases[] = {
        {"too few fields", "General", "Exit", "30,1,9,5,0,Panel", "it has 6 fields where 7 are needed"},
        {"an absent General key", "General", "Grid", nullptr, "has no 'Grid' in [General]."},
        {"an absent window size", "Window", "NormalSize", nullptr, "has no 'NormalSize' in [Window]."},
        {"a whole number that is no number", "General", "Slider", "20,25,ten,0,0,0,0,0,3,4",
         "field 2 is not a whole number from -32768 to 32767"},
        {"a whole number out of 16 bits", "General", "Slider", "20,25,40000,0,0,0,0,0,3,4",
         "field 2 is not a whole number from -32768 to 32767"},
        {"a vertical end beyond 16 bits", "General", "Slider", "20,30000,0,5000,0,0,0,0,3,4",
         "the track's bottom end is outside -32768 to 32767"},
        {"an unknown colour", "General", "Move", "0,1,9,5,0,Plum,Move", "field 5 names no colour of [Colors]"},
        {"an unknown font", "General", "cRed", "1,19,5,4,0,Panel,Huge", "field 6 names no font of [Fonts]"},
        {"a back style of 2", "General", "Shade", "10,1,9,5,1.5,Panel,Shade", "field 4 is a back style other than 0 or 1"},
        {"a negative size", "General", "ZoomArea", "1,7,-15,11,Panel,View", "field 2 is a negative size"},
        {"an enormous size", "Window", "NormalSize", "40,100000", "field 1 is larger than 8192 pixels"},
        {"a position beyond 16 bits", "General", "Color", "28,1e9,5,5,Panel,Swatch", "field 1 is outside -32768 to 32767"},
        {"a font size that is no number", "Fonts", "Small", "Test Face,big,Ink", "field 1 is not a font size"},
        {"a colour that is no colour", "Colors", "Panel", "1,2", "it has 2 fields where 3 are needed"},
        {"an empty transparent colour", "Colors", "TransColor", "", "the value is missing"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // A new skin for each case, so exactly one value differs from a valid skin. It overwrites
        // the files of the case before.
        TestSkin bent;
        bent.set(c.section, c.key, c.value);
        bent.write(folder);
        run.sim().dialogs.shown.clear();
        ASSERT_EQ(load(), vbFalse);
        ASSERT_EQ(shown().size(), 1u);
        const std::string& text = shown()[0].text;
        EXPECT_NE(text.find("The skin file '" + ini + "'"), std::string::npos) << text;
        // The wording for an absent key and the one for a bad value both name key and section in
        // this form.
        EXPECT_NE(text.find(std::string("'") + c.key + "' in [" + c.section + "]"), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        if (!c.value) EXPECT_EQ(text.find("bad value"), std::string::npos) << "a missing key has no value: " << text;
        EXPECT_NE(text.find("Lentix will load the default skin."), std::string::npos) << text;
    }
}

TEST_F(SkinLoad, AWindowSizeBelowOnePixelIsABadValue) {
    struct Case { const char* why; const char* key; const char* value; int field; };
    // Field 0 is the width and field 1 the height. The limit is 1, not 0, so 0.5 fails as well.
    // Texts such as 0x10, nan and wide are reported as sizes below 1 pixel and not as unreadable
    // numbers, because 0x10 is read up to the x and gives 0.
    const Case kCases[] = {
        {"no size at all", "NormalSize", "0,0", 0},
        {"minus zero", "NormalSize", "-0,30", 0},
        {"a C prefix, which the lenient reading stops at", "NormalSize", "0x10,30", 0},
        {"nan, which is no number", "NormalSize", "nan,30", 0},
        {"text", "NormalSize", "wide,30", 0},
        {"a height of 0", "NormalSize", "40,0", 1},
        {"half a pixel", "NormalSize", "40,0.5", 1},
        {"the shade window", "ShadeSize", "0,0", 0},
        {"the shade window's height", "ShadeSize", "20,-0", 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        TestSkin bent;
        bent.set("Window", c.key, c.value);
        bent.write(folder);
        run.sim().dialogs.shown.clear();
        ASSERT_EQ(load(), vbFalse);
        ASSERT_EQ(shown().size(), 1u);
        // Compares the whole message, with the value quoted as the file has it and not as it was
        // read: -0 stays -0.
        EXPECT_EQ(shown()[0].text, "The skin file '" + ini + "' has a bad value for '" + c.key + "' in [Window]: '" + c.value +
                                       "' (field " + std::to_string(c.field) +
                                       " is a size below 1 pixel). Lentix will load the default skin.");
    }

    // Checks the limit from its other side, with the smallest size that is accepted for both
    // windows.
    skin.set("Window", "NormalSize", "1,1");
    skin.set("Window", "ShadeSize", "1,1");
    skin.write(folder);
    run.sim().dialogs.shown.clear();
    EXPECT_EQ(load(), vbTrue) << "one pixel each way is a window";
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(f().pixelBounds().w, 1);
    EXPECT_EQ(app().frmShade.pixelBounds().h, 1);
}

TEST_F(SkinLoad, ABadValueIsQuotedInTheMessage) {
    skin.set("General", "Exit", "30,1,9,5,0,Panel");
    skin.write(folder);
    ASSERT_EQ(load(), vbFalse);
    // at() throws when no box was shown, so a missing message fails the test instead of reading
    // past the end of the list.
    EXPECT_EQ(shown().at(0).text, "The skin file '" + ini + "' has a bad value for 'Exit' in [General]: '30,1,9,5,0,Panel' " +
                                      "(it has 6 fields where 7 are needed). Lentix will load the default skin.");
}

TEST_F(SkinLoad, APictureThatIsNoPictureIsReported) {
    skin.write(folder);
    // Has to come after skin.write(), which puts a valid knob.bmp there. As the file exists, the
    // message differs from the one for a missing picture and names the ini key that refers to it.
    testing_support::writeFile(folder + "/knob.bmp", "not a bitmap");
    ASSERT_EQ(load(), vbFalse);
    EXPECT_EQ(shown().at(0).text, "The picture '" + platform::joinPath(folder, "knob.bmp") + "' named by 'Slider' in [Image Files] of the skin file '" +
                                      ini + "' is not a picture Lentix can read. Lentix will load the default skin.");
}

TEST_F(SkinLoad, AnEmptyPictureNameIsAMissingPicture) {
    // The key is present but empty, which gives the same message as a picture file that is not
    // there, without the key or the ini path.
    skin.set("Image Files", "Shade", "");
    skin.write(folder);
    ASSERT_EQ(load(), vbFalse);
    EXPECT_EQ(shown().at(0).text, "Image file not found. Lentix will load the default skin.");
}
