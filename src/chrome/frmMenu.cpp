#include "chrome/frmMenu.h"

#include "app/lentix.h"
#include "app/modMain.h"
#include "magnifier/screen_access.h"
#include "skins/modSkins.h"

FrmMenu::FrmMenu(forms::TwipsPerPixel tpp) : Form("frmMenu", tpp, Dialog{}) {
    setCaption(":: Lentix ::");
    mnuShareAgain.setVisible(false);
    for (forms::MenuItem* item :
         {&mnuChangeSkin, &mnuRefreshDisplay, &mnuSep1, &mnuShareAgain, &mnuSep2, &mnuAbout, &mnuSep3, &mnuExit})
        mnuFile.add(*item);
}

void AddMenuItems(Lentix& app, std::initializer_list<forms::MenuItem*> items) {
    for (forms::MenuItem* item : items) app.frmMenu.mnuFile.insert(app.frmMenu.mnuShareAgain, *item);
}

void mnuFile_Opening(Lentix& app) {
    ShowScreenAccess(app);
    app.events.menuOpening.raise();
}

void mnuChangeSkin_Click(Lentix& app) { app.frmChangeSkin.show(); }

void mnuRefreshDisplay_Click(Lentix& app) { ReloadSkin(app, app.defs.CurrentSkinPath, app.defs.CurrentSkinFile); }

void mnuAbout_Click(Lentix& app) { app.frmAbout.show(); }

void mnuExit_Click(Lentix& app) { QuitApp(app); }
