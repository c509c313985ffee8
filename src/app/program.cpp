#include "app/program.h"

#include "app/lentix.h"
#include "app/modMain.h"
#include "chrome/shade_mode.h"
#include "magnifier/tick.h"

std::string StartRequest(bool pick) { return pick ? kPickModeRequest : kBringBackRequest; }

void StartProgram(Lentix& app, const std::string& request) {
    FrmMain& f = app.frmMain;
    if (f.onLoad) f.onLoad();
    // The magnifier's first tick before the window shows: its first frame shows the pointer's
    // readouts and view, not the empty ones of the design for the 50 ms until the timer's first
    // tick. The rest of the timer's work waits for it: a notice of the screen's is shown in a
    // box over the window, not before it.
    tmPrincipal_Timer(app);
    f.show();
    if (request != kBringBackRequest) AnswerAnotherStart(app, request);
}

bool KnowsRequest(const std::string& request) {
    return request == kBringBackRequest || request == kPickModeRequest || request == kQuitRequest;
}

void DoRequest(Lentix& app, const std::string& request) { AnswerAnotherStart(app, request); }

void EndAfterError(Lentix& app, const std::string& what) {
    // The box needs the keyboard, and nothing is left held however the run ends.
    app.events.quitting.raise();
    ShowError(app, UnexpectedErrorMessage(what), forms::vbFalse);
}
