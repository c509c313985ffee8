#include "app/modMain.h"

#include <cstdlib>

#include "app/modRegistry.h"
#include "skins/modSkins.h"

using forms::vbFalse;
using forms::vbTrue;

void frmMain_Load(Lentix& app) {
    InitApp(app);
    KeepOnScreen(app);
    // A restore from the tray takes the shade window's place, also before the first roll-up
    // gave it one: until then it is where the main window starts.
    app.frmShade.setLeft(app.frmMain.left());
    app.frmShade.setTop(app.frmMain.top());
    const float start = app.defs.ZoomFactor / 10;
    SetSlider(app, start);
    DoSlider(app, start);
    app.events.started.raise();
}

void InitApp(Lentix& app) {
    HideAllElements(app);
    InitDefaults(app);
    LoadSettings(app);
    // Started from a menu, the user sees no standard error: the box says why the window is
    // back at its first place.
    if (const auto setAside = app.sys.settings.takeSetAside()) ShowError(app, SetAsideSettingsMessage(*setAside), vbFalse);
    auto& d = app.defs;
    if (LoadSkin(app, d.CurrentSkinPath, d.CurrentSkinFile) == vbFalse) LoadFallbackSkin(app);
    ShapeSkinWindows(app);
    AddTrayIcon(app);
}

void HideAllElements(Lentix& app) {
    FrmMain& f = app.frmMain;
    f.setWidth(150);
    f.setHeight(150);
    forms::Control* const elements[] = {
        &f.lblExit, &f.lblMinimize, &f.lblWindowShade, &f.lblMove, &f.picZoom,  &f.lblRed,
        &f.lblGreen, &f.lblBlue,   &f.picColor,  &f.lblMouseX,      &f.lblMouseY, &f.lblHTML,
        &f.lblGrid, &f.lblOnTop,   &f.lblZoom,   &f.picSlider,      &f.picOver,   &f.picTrayIcon,
    };
    for (forms::Control* element : elements) {
        element->move(-100, -100, 5, 5);
        if (element->kind() == forms::ControlKind::Label) {
            auto* label = static_cast<forms::Label*>(element);
            label->setBackStyle(0);
            label->setToolTipText("");
            label->setCaption("");
        }
        element->setVisible(false);
    }
}

void InitDefaults(Lentix& app) {
    app.defs.ZoomFactor = 1;
    app.defs.GridFlag = vbFalse;
    app.defs.OnTopFlag = vbFalse;
}

forms::Boolean FileExists(Lentix& app, const std::string& path) {
    return app.files.isOrdinaryFile(path) ? vbTrue : vbFalse;
}

void ShowError(Lentix& app, const std::string& message, forms::Boolean quit) {
    app.sys.dialogs.messageBox(message, platform::kStyleCritical, std::string(":: ") + kAppName + " [ Error Message ] ::");
    // The box that ends the program says that it could not run.
    if (quit == vbTrue) QuitApp(app, EXIT_FAILURE);
}

void QuitApp(Lentix& app, int status) {
    app.events.quitting.raise();
    SaveSettings(app);
    DelTrayIcon(app);
    app.sys.process.end(status);
    std::abort();  // not reached: ending the process does not return
}

std::string FatalSkinMessage(const Lentix& app) {
    std::string message = std::string(kAppName) + " can't load any of the skins properly. " + kAppName +
                          " will exit! Please submit a valid skin.";
    // A copy without its skins is a broken install, which no skin the user picks mends.
    const std::string skins = platform::joinPath(app.files.programFolder(), "Skins");
    if (!app.files.isFolder(skins)) {
#ifdef _WIN32
        message += " The Skins folder beside lentix.exe is missing: unpack the whole archive, or install Lentix again.";
#else
        message += " The Skins folder '" + skins + "' is missing: install Lentix again.";
#endif
    }
    return message;
}

std::string SetAsideSettingsMessage(const platform::SetAside& setAside) {
    return "The settings file '" + setAside.path + "' " + setAside.damage + ". " + kAppName + " kept it as '" +
           setAside.movedTo + "' and starts with its default settings.";
}

std::string UnexpectedErrorMessage(const std::string& what) {
    return std::string(kAppName) + " met an unexpected error and will exit: " + what;
}

std::string BuiltInSkinPath(const Lentix& app) {
    return platform::joinPath(platform::joinPath(app.files.programFolder(), "Skins"), "Rdx6g");
}
