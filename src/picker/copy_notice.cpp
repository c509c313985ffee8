/*
 * Shows the copied text in a desktop notice, if notices are on and the main window is hidden.
 */
#include "picker/copy_notice.h"

#include "app/lentix.h"
#include "picker/picker_state.h"

void TellCopyOutOfSight(Lentix& app, const std::string& copied) {
    if (!app.picker->copyNotice || app.frmMain.visible()) return;
    app.sys.notifications.show(kAppName, "Copied " + copied);
}
