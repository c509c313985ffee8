#include "magnifier/screen_access.h"

#include <string>

#include "app/lentix.h"
#include "app/modDefs.h"

void ScreenNotice_Timer(Lentix& app) {
    // Taken before the box opens: the ticks that run while it is open find nothing more.
    const std::string notice = app.sys.screen.takeNotice();
    if (notice.empty()) return;
    ShowScreenAccess(app);
    // The box needs the keyboard, which a feature may hold; it gets it back once the box is closed.
    app.events.boxOpening.raise();
    app.sys.dialogs.messageBox(notice, platform::kStyleInformation, kAppName);
    app.events.boxClosed.raise();
}

void ShowScreenAccess(Lentix& app) {
    app.frmMenu.mnuShareAgain.setVisible(app.sys.screen.access().canAskAgain);
}

void mnuShareAgain_Click(Lentix& app) {
    app.sys.screen.askAgain();
    ShowScreenAccess(app);
}
