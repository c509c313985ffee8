#include "app/modMain.h"
#include "skins/modSkins.h"

void LoadFallbackSkin(Lentix& app) {
    auto& d = app.defs;
    if (LoadSkin(app, d.DefaultSkinPath, d.DefaultSkinFile) == forms::vbTrue) return;
    // A stored default that is broken as well would end every later start the same way; the
    // built-in skin, which comes with the program, breaks that circle. Once loaded it is the
    // current skin, saved at exit, so the next start loads it first.
    const std::string builtIn = BuiltInSkinPath(app);
    const bool defaultIsBuiltIn = d.DefaultSkinPath == builtIn && d.DefaultSkinFile == kBuiltInSkinFile;
    if (!defaultIsBuiltIn && LoadSkin(app, builtIn, kBuiltInSkinFile) == forms::vbTrue) return;
    ShowError(app, FatalSkinMessage(app), forms::vbTrue);
}
