#include "chrome/frmMenu.h"

#include "app/lentix.h"
#include "app/modMain.h"
#include "skins/modSkins.h"

FrmMenu::FrmMenu(forms::TwipsPerPixel tpp) : Form("frmMenu", tpp, Dialog{}) {
    setCaption(":: Lentix ::");
    for (forms::MenuItem* item : {&mnuChangeSkin, &mnuRefreshDisplay, &mnuSep1, &mnuAbout, &mnuSep3, &mnuExit})
        mnuFile.add(*item);
}

void mnuChangeSkin_Click(Lentix& app) { app.frmChangeSkin.show(); }

void mnuRefreshDisplay_Click(Lentix& app) { ReloadSkin(app, app.defs.CurrentSkinPath, app.defs.CurrentSkinFile); }

void mnuAbout_Click(Lentix& app) { app.frmAbout.show(); }

void mnuExit_Click(Lentix& app) { QuitApp(app); }
