#include "chrome/frmAbout.h"

#include "app/lentix.h"
#include "app/program_icons.h"
#include "chrome/stacking.h"

namespace {

constexpr forms::Colour kDarkBlue = forms::rgb(0, 0, 128);
constexpr forms::Colour kGrey = forms::rgb(128, 128, 128);
constexpr const char* kReleaseDate = "February 24, 2001";

void place(forms::Label& label, float left, float top, float width, float height, const char* caption) {
    label.move(left, top, width, height);
    label.setCaption(caption);
    label.setBackStyle(0);
}

void fieldName(forms::Label& label, float left, float top, float width, const char* caption) {
    place(label, left, top, width, 225, caption);
    label.setFontBold(true);
    label.setForeColour(kDarkBlue);
}

}  // namespace

std::string CreditsText(const platform::Files& files) {
    // An installed tree on Linux keeps its documents in the package's doc folder, named on a
    // line of its own: a line would break anywhere in it.
    if (files.documentsFolder() != files.programFolder())
        return "For more credits see Readme.txt in\n" + files.documentsFolder() + ".";
    return "For more credits see the Readme.txt file beside the program.";
}

FrmAbout::FrmAbout(forms::TwipsPerPixel tpp)
    : Form("frmAbout", tpp, Dialog{{"Trebuchet MS", 8.25f, false}}),
      lineHor3(frmSkinInfo, "lineHor3", 90, 1110, 3150, 1110, kGrey, forms::LineStyle::Dot),
      lineHor1(*this, "lineHor1", -150, 600, 4050, 600, kGrey, forms::LineStyle::DashDot),
      lineVer1(*this, "lineVer1", 750, 30, 750, 510, kGrey, forms::LineStyle::DashDot),
      lineVer2(*this, "lineVer2", 750, 660, 750, 4860, kGrey, forms::LineStyle::DashDot),
      lineHor2(*this, "lineHor2", 810, 1290, 4050, 1290, kGrey, forms::LineStyle::DashDot),
      Line1(*this, "Line1", 810, 1710, 4050, 1710, kGrey, forms::LineStyle::DashDot),
      lineHor4(*this, "lineHor4", 810, 2370, 4050, 2370, kGrey, forms::LineStyle::DashDot) {
    setCaption(":: Lentix [ About ] ::");
    setIcon(ProgramIcon());
    setWidth(4095);
    setHeight(4680);
    picProgIcon.move(120, 30, 495, 525);
    picProgIcon.setPicture(AboutPicture());
    place(lblProgName, 840, 60, 3195, 225, "Lentix");
    lblProgName.setFontBold(true);
    place(lblReleaseDate, 840, 300, 3195, 225, "Release Date:");
    place(lblCopyright, 840, 690, 3195, 225, "Copyright \u00A9 2001 Orvek Software");
    place(lblRights, 840, 930, 3195, 255, "All rights reserved.");
    // Two lines high, between the lines at 1290 and 1710, for the folder that holds the file.
    place(lblCredits, 840, 1305, 3165, 390, "For more credits see the Readme.txt file.");
    place(lblURL, 840, 1800, 3195, 225, "Visit us at: www.orvek.example");
    place(lblEmail, 840, 2040, 3195, 225, "E-Mail us to: lentix@orvek.example");
    frmSkinInfo.move(840, 2430, 3225, 2175);
    frmSkinInfo.setCaption("[ Skin Info ]");
    fieldName(lblSkinName, 90, 300, 885, "Skin Name:");
    place(lbl_SkinName, 1020, 300, 2145, 225, "Skin Name");
    fieldName(lblSkinVersion, 90, 540, 1095, "Skin Version:");
    place(lbl_SkinVersion, 1230, 540, 1935, 225, "Skin Version");
    fieldName(lblSkinAuthor, 90, 780, 1035, "Skin Author:");
    place(lbl_SkinAuthor, 1170, 780, 1995, 225, "Skin Author");
    place(lblSkinNotes, 90, 1170, 3045, 915, "Skin Notes");
    cmdOk.move(60, 4350, 615, 285);
    cmdOk.setCaption("&Ok");
}

void frmAbout_Load(Lentix& app) {
    FrmAbout& f = *app.frmAbout;
    DialogOpened(app, f);
    f.lblProgName.setCaption(std::string(kAppName) + " " + LENTIX_VERSION);
    f.lblReleaseDate.setCaption(f.lblReleaseDate.caption() + " " + kReleaseDate);
    f.lblCredits.setCaption(CreditsText(app.files));
    f.lbl_SkinName.setCaption(app.defs.SkinName);
    f.lbl_SkinVersion.setCaption(app.defs.SkinVersion);
    f.lbl_SkinAuthor.setCaption(app.defs.SkinAuthor);
    f.lblSkinNotes.setCaption(app.defs.SkinNotes);
}

void frmAbout_Unload(Lentix& app) { DialogClosed(app, *app.frmAbout); }

void cmdOk_Click(Lentix& app) {
    app.frmAbout->hide();
    app.frmAbout.unload();
}
