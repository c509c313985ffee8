// The three states of the program's windows: the main window shown (Normal), rolled up into
// the shade window (Shade), or hidden with only the tray icon left (Tray).
#pragma once

#include <cstdint>
#include <string>

struct Lentix;

void MinimizeToTray(Lentix& app);
void EnterShade(Lentix& app);
void RestoreMain(Lentix& app);
// Hidden, and the shade window hidden too: only the tray icon brings the program back.
bool InTrayState(const Lentix& app);
// Another start of the program asks for this one: the main window comes back from the tray
// or the shade as the tray icon's press and the shade's double-click bring it, and is put
// in front when it is shown already.
void BringBack(Lentix& app);
// The running program's answer to a later start's request (app/program.h): true when it
// knew the request and did what it asks. The program's end answers nothing: the program
// saves its settings and ends. A request the core program does not know goes to the features.
bool AnswerAnotherStart(Lentix& app, const std::string& request);

void frmShade_DblClick(Lentix& app);
void frmShade_MouseDown(Lentix& app, int16_t Button, int16_t Shift, float X, float Y);
