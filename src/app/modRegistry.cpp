#include "app/modRegistry.h"

#include "app/modMain.h"

// Until the settings store exists, every run starts as the first one: nothing is stored,
// so the window opens at the top-left corner with the built-in skin and both toggles off.
void LoadSettings(Lentix& app) {
    app.frmMain.setLeft(0);
    app.frmMain.setTop(0);
    auto& d = app.defs;
    d.CurrentSkinFile = kBuiltInSkinFile;
    d.CurrentSkinPath = BuiltInSkinPath(app);
    d.DefaultSkinFile = kBuiltInSkinFile;
    d.DefaultSkinPath = BuiltInSkinPath(app);
    d.OnTopFlag = forms::vbFalse;
    d.GridFlag = forms::vbFalse;
}

// Nothing is stored yet.
void SaveSettings(Lentix&) {}
