#include "skins/frmChangeSkin.h"

#include "app/lentix.h"
#include "app/program_icons.h"
#include "chrome/stacking.h"
#include "skins/modSkins.h"

FrmChangeSkin::FrmChangeSkin(forms::TwipsPerPixel tpp, forms::FileSystem& fileSystem)
    : Form("frmChangeSkin", tpp, Dialog{{"Trebuchet MS", 8.25f, false}}),
      drvPrincipal(*this, "drvPrincipal", fileSystem),
      dirPrincipal(*this, "dirPrincipal", fileSystem),
      filePrincipal(*this, "filePrincipal", fileSystem) {
    setCaption(":: Lentix [ Change Skin ] ::");
    setIcon(ProgramIcon());
    setWidth(4665);
    setHeight(3705);
    drvPrincipal.move(30, 30, 2535, 330);
    dirPrincipal.move(30, 540, 2535, 2730);
    filePrincipal.move(2610, 30, 2025, 3240);
    filePrincipal.setPattern("*.ini");
    filePrincipal.setFontName("Arial");
    cmdChange.move(2340, 3360, 1125, 285);
    cmdChange.setCaption("&Change");
    cmdCancel.move(3510, 3360, 1125, 285);
    cmdCancel.setCaption("C&ancel");
}

void frmChangeSkin_Load(Lentix& app) { DialogOpened(app, *app.frmChangeSkin); }

void frmChangeSkin_Unload(Lentix& app) { DialogClosed(app, *app.frmChangeSkin); }

void drvPrincipal_Change(Lentix& app) {
    FrmChangeSkin& f = *app.frmChangeSkin;
    const std::string remembered = f.dirPrincipal.path();
    // A drive without a medium: back to the drive of the folder still shown, which raises
    // this event once more, for that drive. Other failures leave the folder list as it is.
    if (f.dirPrincipal.setPath(f.drvPrincipal.drive()) == forms::RunError::DeviceUnavailable)
        f.drvPrincipal.setDrive(remembered);
}

void dirPrincipal_Change(Lentix& app) {
    FrmChangeSkin& f = *app.frmChangeSkin;
    f.filePrincipal.setPath(f.dirPrincipal.path());
}

// A double-click on a file is the shortcut for choosing it and pressing Change.
void filePrincipal_DblClick(Lentix& app) { cmdChange_Click(app); }

void cmdChange_Click(Lentix& app) {
    // With no file chosen there is no skin to change to: the skin in use stays, and the
    // dialog stays open for the choice.
    if (app.frmChangeSkin->filePrincipal.fileName().empty()) {
        app.sys.dialogs.messageBox("Select a skin's .ini file in the list.", platform::kStyleInformation,
                                   std::string(":: ") + kAppName + " [ Select a Skin ] ::");
        return;
    }
    ReloadSkin(app, app.frmChangeSkin->filePrincipal.path(), app.frmChangeSkin->filePrincipal.fileName());
    app.frmChangeSkin->hide();
    app.frmChangeSkin.unload();
}

void cmdCancel_Click(Lentix& app) {
    app.frmChangeSkin->hide();
    app.frmChangeSkin.unload();
}
