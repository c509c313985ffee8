// Start-up, the error box and the exit.
#pragma once

#include <cstdlib>
#include <string>

#include "app/lentix.h"
#include "platform/settings_store.h"

// The load event of the main window: the start-up sequence, then the slider at the start zoom.
void frmMain_Load(Lentix& app);
void InitApp(Lentix& app);
void HideAllElements(Lentix& app);
void InitDefaults(Lentix& app);

// True when `path` names an ordinary file; never fails and never shows anything.
forms::Boolean FileExists(Lentix& app, const std::string& path);
// The modal error box; with the quit flag True the program ends after OK, with EXIT_FAILURE.
void ShowError(Lentix& app, const std::string& message, forms::Boolean quit);
// Saves the settings, takes the tray icon away and ends the program with `status`.
[[noreturn]] void QuitApp(Lentix& app, int status = EXIT_SUCCESS);
// The message that ends the program when neither the chosen skin nor the default or the
// built-in one loads; it tells a program folder without its Skins folder, too.
std::string FatalSkinMessage(const Lentix& app);
// The message that tells, at start-up, why the stored settings were not used.
std::string SetAsideSettingsMessage(const platform::SetAside& setAside);
// The message of a failure nothing else handled (memory running out, say), which ends the run.
std::string UnexpectedErrorMessage(const std::string& what);

// The folder of the built-in default skin below the program's folder.
std::string BuiltInSkinPath(const Lentix& app);
inline constexpr const char* kBuiltInSkinFile = "Rdx6g.ini";
