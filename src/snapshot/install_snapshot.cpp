#include "snapshot/install_snapshot.h"

#include <memory>

#include "app/lentix.h"
#include "chrome/frmMenu.h"
#include "hotkeys/hotkey_table.h"
#include "snapshot/snapshot_state.h"
#include "snapshot/view_picture.h"

void InstallSnapshot(Lentix& app) {
    app.snapshot = std::make_unique<SnapshotState>();
    SnapshotState& s = *app.snapshot;
    s.mnuCopyView.onClick = [&app] { mnuCopyView_Click(app); };
    s.mnuSaveView.onClick = [&app] { mnuSaveView_Click(app); };
    AddMenuItems(app, {&s.mnuCopyView, &s.mnuSaveView});
    s.hotkey = AddHotkey(app, {"HotkeySnapshot",
                               {platform::modifier::kCtrl | platform::modifier::kAlt, "S"},
                               "Copy the magnified view as a picture",
                               "Copy View as Picture",
                               [&app] { CopyViewAsPicture(app); }});
    app.events.menuOpening.subscribe([&app] { ShowSnapshotMenu(app); });
}
