// The skin chooser: a drive list, a folder list and the INI files of the chosen folder.
// Places and sizes in twips.
#pragma once

#include "forms/dialog_controls.h"
#include "forms/file_lists.h"
#include "forms/form.h"

struct Lentix;

class FrmChangeSkin : public forms::Form {
public:
    FrmChangeSkin(forms::TwipsPerPixel tpp, forms::FileSystem& fileSystem);

    forms::DriveList drvPrincipal;
    forms::DirList dirPrincipal;
    forms::FileList filePrincipal;
    forms::CommandButton cmdChange{*this, "cmdChange"};
    forms::CommandButton cmdCancel{*this, "cmdCancel"};
};

void frmChangeSkin_Load(Lentix& app);
void frmChangeSkin_Unload(Lentix& app);
void drvPrincipal_Change(Lentix& app);
void dirPrincipal_Change(Lentix& app);
void filePrincipal_DblClick(Lentix& app);
void cmdChange_Click(Lentix& app);
void cmdCancel_Click(Lentix& app);
