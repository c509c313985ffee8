#include "magnifier/screen_access.h"

#include <string>

#include "app/lentix.h"
#include "app/modDefs.h"
#include "magnifier/sample.h"

namespace {

// Short enough for any skin's readout; the notice after a minute says more.
constexpr char kWaiting[] = "Waiting\u2026";

}  // namespace

void ScreenNotice_Timer(Lentix& app) {
    // The tick found no colour on a view that stays black until the desktop shares the
    // screen: the colour's readout says why.
    if (app.sys.screen.access().waiting) app.frmMain.lblHTML.setCaption(kWaiting);
    // Taken before the box opens: the ticks that run while it is open find nothing more.
    const std::string notice = app.sys.screen.takeNotice();
    if (notice.empty()) return;
    ShowScreenAccess(app);
    // The box needs the keyboard, which a feature may hold; it gets it back once the box is closed.
    app.events.boxOpening.raise();
    app.sys.dialogs.messageBox(notice, platform::kStyleInformation, kAppName);
    app.events.boxClosed.raise();
}

void NewPicture_Timer(Lentix& app) {
    // Taken at every tick, so that a picture that came while the view was held or hidden
    // does not redraw it later.
    if (!app.sys.screen.takeNewPicture()) return;
    const FrmMain& f = app.frmMain;
    if (ViewFrozen(app) || !f.visible() || f.windowState() == forms::WindowState::Minimized) return;
    // On the program's own windows the view stays with the swatch on the last sample outside.
    if (OnOwnWindow(app, app.sys.screen.cursorPos())) return;
    AskRedraw(app);
}

void ShowScreenAccess(Lentix& app) {
    app.frmMenu.mnuShareAgain.setVisible(app.sys.screen.access().canAskAgain);
}

void mnuShareAgain_Click(Lentix& app) {
    app.sys.screen.askAgain();
    ShowScreenAccess(app);
}
