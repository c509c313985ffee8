// The about box: the program's name, version and release, the maker's lines, and the
// descriptive texts of the skin in use. Places and sizes in twips.
#pragma once

#include "forms/dialog_controls.h"
#include "forms/form.h"
#include "platform/files.h"

struct Lentix;

class FrmAbout : public forms::Form {
public:
    explicit FrmAbout(forms::TwipsPerPixel tpp);

    forms::PictureBox picProgIcon{*this, "picProgIcon"};
    forms::Label lblProgName{*this, "lblProgName"};
    forms::Label lblReleaseDate{*this, "lblReleaseDate"};
    forms::Label lblCopyright{*this, "lblCopyright"};
    forms::Label lblRights{*this, "lblRights"};
    forms::Label lblCredits{*this, "lblCredits"};
    forms::Label lblURL{*this, "lblURL"};
    forms::Label lblEmail{*this, "lblEmail"};
    forms::Frame frmSkinInfo{*this, "frmSkinInfo"};
    forms::Label lblSkinName{frmSkinInfo, "lblSkinName"};
    forms::Label lbl_SkinName{frmSkinInfo, "lbl_SkinName"};
    forms::Label lblSkinVersion{frmSkinInfo, "lblSkinVersion"};
    forms::Label lbl_SkinVersion{frmSkinInfo, "lbl_SkinVersion"};
    forms::Label lblSkinAuthor{frmSkinInfo, "lblSkinAuthor"};
    forms::Label lbl_SkinAuthor{frmSkinInfo, "lbl_SkinAuthor"};
    forms::Line lineHor3;
    forms::Label lblSkinNotes{frmSkinInfo, "lblSkinNotes"};
    forms::Line lineHor1, lineVer1, lineVer2, lineHor2, Line1, lineHor4;
    forms::CommandButton cmdOk{*this, "cmdOk"};
};

// Where Readme.txt lies, in the about box: the folder of the program's documents.
std::string CreditsText(const platform::Files& files);

void frmAbout_Load(Lentix& app);
void frmAbout_Unload(Lentix& app);
void cmdOk_Click(Lentix& app);
