#include "skins/modSkins.h"

#include <optional>

#include "app/modMain.h"
#include "skins/skin_fields.h"

using forms::vbFalse;
using forms::vbTrue;

std::string ReadSkinValue(Lentix& app, const std::string& section, const std::string& key) {
    const std::string ini = platform::joinPath(app.defs.CurrentSkinPath, app.defs.CurrentSkinFile);
    return app.sys.profiles.read(ini, section, key, ini);
}

namespace {

// Fields 0 to 3 of an element, read in order so that the first bad one is the one reported.
void MoveToRectangle(const SkinValue& v, forms::Control& element) {
    const double left = v.position(0), top = v.position(1), width = v.extent(2), height = v.extent(3);
    element.move(static_cast<float>(left), top, width, height);
}

void ApplyCaptionButton(Lentix& app, const char* key, forms::Label& label) {
    const SkinValue v(app, "General", key);
    MoveToRectangle(v, label);
    label.setBackStyle(v.backStyle(4));
    label.setBackColour(v.colour(5));
    label.setToolTipText(v.field(6));
    label.setVisible(true);
}

void ApplyPictureArea(Lentix& app, const char* key, forms::PictureBox& box) {
    const SkinValue v(app, "General", key);
    MoveToRectangle(v, box);
    box.setBackColour(v.colour(4));
    box.setToolTipText(v.field(5));
    box.setVisible(true);
}

void ApplyReadout(Lentix& app, const char* key, forms::Label& label) {
    const SkinValue v(app, "General", key);
    MoveToRectangle(v, label);
    label.setBackStyle(v.backStyle(4));
    label.setBackColour(v.colour(5));
    const SkinFont font = v.font(6);
    label.setFontName(font.face);
    label.setFontSize(font.size);
    label.setForeColour(font.colour);
    label.setVisible(true);
}

void ApplySlider(Lentix& app) {
    const SkinValue v(app, "General", "Slider");
    auto& d = app.defs;
    d.SliderStartX = v.whole(0);
    d.SliderStartY = v.whole(1);
    d.SliderTravelX = v.whole(2);
    d.SliderTravelY = v.whole(3);
    d.SliderSpare1 = v.whole(4);
    d.SliderSpare2 = v.whole(5);
    d.SliderSpare3 = v.whole(6);
    d.SliderSpare4 = v.whole(7);
    // The knob's positions are 16-bit values; a track whose far end does not fit has no place.
    if (d.SliderStartX + d.SliderTravelX < -32768 || d.SliderStartX + d.SliderTravelX > 32767)
        v.fail("the track's right end is outside -32768 to 32767");
    if (d.SliderStartY + d.SliderTravelY < -32768 || d.SliderStartY + d.SliderTravelY > 32767)
        v.fail("the track's bottom end is outside -32768 to 32767");
    d.LastKnobPos = 0;
    forms::PictureBox& knob = app.frmMain.picSlider;
    const double left = v.position(0), top = v.position(1), width = v.extent(8), height = v.extent(9);
    knob.move(static_cast<float>(left), top, width, height);
    knob.setVisible(true);
}

// Sizes a window from a "width,height" value in pixels.
void ApplyWindowSize(Lentix& app, const char* key, forms::Form& form) {
    const SkinValue v(app, "Window", key);
    const forms::TwipsPerPixel tpp = app.sys.screen.twipsPerPixel();
    const double width = v.windowExtent(0), height = v.windowExtent(1);
    form.setWidth(static_cast<float>(width * tpp.x));
    form.setHeight(static_cast<float>(height * tpp.y));
}

// Loads one picture named in [Image Files]. False after the message of a missing picture;
// a file that is no picture throws.
bool LoadPicture(Lentix& app, const std::string& path, const char* key, std::shared_ptr<const forms::Image>& into) {
    const std::string name = ReadSkinValue(app, "Image Files", key);
    const std::string file = app.files.resolve(platform::joinPath(path, name));
    if (FileExists(app, file) == vbFalse) {
        ShowError(app, std::string("Image file not found. ") + kAppName + " will load the default skin.", vbFalse);
        return false;
    }
    into = app.sys.pictures.load(file);
    if (!into)
        throw SkinError("The picture '" + file + "' named by '" + key + "' in [Image Files] of the skin file '" +
                        platform::joinPath(path, app.defs.CurrentSkinFile) + "' is not a picture " + kAppName +
                        " can read. " + kAppName + " will load the default skin.");
    return true;
}

// The steps after the INI file is found; false when a picture is missing.
bool ApplySkin(Lentix& app, const std::string& path) {
    auto& d = app.defs;
    FrmMain& f = app.frmMain;
    d.SkinName = ReadSkinValue(app, "Skin Info", "SkinName");
    d.SkinVersion = ReadSkinValue(app, "Skin Info", "SkinVersion");
    d.SkinAuthor = ReadSkinValue(app, "Skin Info", "SkinAuthor");
    d.SkinNotes = ReadSkinValue(app, "Skin Info", "SkinNotes");

    ApplyWindowSize(app, "NormalSize", f);
    ApplyWindowSize(app, "ShadeSize", app.frmShade);

    std::shared_ptr<const forms::Image> picture;
    if (!LoadPicture(app, path, "Main", picture)) return false;
    f.setPicture(picture);
    if (!LoadPicture(app, path, "Over", picture)) return false;
    f.picOver.setPicture(picture);
    if (!LoadPicture(app, path, "Slider", picture)) return false;
    f.picSlider.setPicture(picture);
    if (!LoadPicture(app, path, "Shade", picture)) return false;
    app.frmShade.setPicture(picture);

    d.TransColor = SkinValue(app, "Colors", "TransColor").asColour();

    ApplyCaptionButton(app, "Exit", f.lblExit);
    ApplyCaptionButton(app, "Minimize", f.lblMinimize);
    ApplyCaptionButton(app, "Shade", f.lblWindowShade);
    ApplyCaptionButton(app, "Move", f.lblMove);
    ApplyPictureArea(app, "ZoomArea", f.picZoom);
    ApplyReadout(app, "MouseX", f.lblMouseX);
    ApplyReadout(app, "MouseY", f.lblMouseY);
    ApplyReadout(app, "Zoom", f.lblZoom);
    ApplyPictureArea(app, "Color", f.picColor);
    ApplyReadout(app, "cHTML", f.lblHTML);
    ApplyReadout(app, "cRed", f.lblRed);
    ApplyReadout(app, "cGreen", f.lblGreen);
    ApplyReadout(app, "cBlue", f.lblBlue);
    ApplyCaptionButton(app, "Grid", f.lblGrid);
    ApplyCaptionButton(app, "OnTop", f.lblOnTop);
    ApplySlider(app);
    return true;
}

}  // namespace

forms::Boolean LoadSkin(Lentix& app, const std::string& path, const std::string& file) {
    const std::string ini = platform::joinPath(path, file);
    if (FileExists(app, ini) == vbFalse) {
        ShowError(app, "File '" + ini + "' not found! " + kAppName + " will load the default skin.", vbFalse);
        return vbFalse;
    }
    app.defs.CurrentSkinPath = path;
    app.defs.CurrentSkinFile = file;

    std::optional<std::string> malformed;
    try {
        if (!ApplySkin(app, path)) return vbFalse;
    } catch (const SkinError& e) {
        malformed = e.what();
    }
    if (malformed) {
        ShowError(app, *malformed, vbFalse);
        return vbFalse;
    }
    return vbTrue;
}
