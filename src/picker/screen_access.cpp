#include "picker/screen_access.h"

#include <string>

#include "app/lentix.h"
#include "app/modDefs.h"
#include "picker/copy_colour.h"
#include "picker/pick_mode.h"

void ScreenNotice_Timer(Lentix& app) {
    // Taken before the box opens: the ticks that run while it is open find nothing more.
    const std::string notice = app.sys.screen.takeNotice();
    if (notice.empty()) return;
    ShowScreenAccess(app);
    // The box needs the keyboard; pick mode, asked for by the start that told it, comes back
    // once the box is closed.
    const bool picking = InPickMode(app);
    LeavePickMode(app);
    app.sys.dialogs.messageBox(notice, platform::kStyleInformation, kAppName);
    if (picking) EnterPickMode(app);
}

void ShowScreenAccess(Lentix& app) {
    const platform::ScreenAccess access = app.sys.screen.access();
    app.frmMenu.mnuShareAgain.setVisible(access.canAskAgain);
    app.frmMenu.mnuPickOnce.setVisible(access.canPickOnce);
}

void mnuShareAgain_Click(Lentix& app) {
    app.sys.screen.askAgain();
    ShowScreenAccess(app);
}

void mnuPickOnce_Click(Lentix& app) {
    if (const auto picked = app.sys.screen.pickOnce()) CopyColourValue(app, *picked);
}
