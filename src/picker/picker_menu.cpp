#include "picker/picker_menu.h"

#include <string>

#include "app/lentix.h"
#include "picker/copy_colour.h"
#include "picker/hold.h"
#include "picker/hotkeys.h"
#include "picker/pick_mode.h"
#include "picker/picked_pixel.h"
#include "picker/picker_state.h"
#include "picker/recent_colours.h"
#include "picker/wheel_zoom.h"

void ShowPickerMenu(Lentix& app) {
    ShowCopyFormat(app);
    ShowRecentColours(app);
    ShowZoomMenu(app);
    PickerState& m = *app.picker;
    m.mnuPickOnce.setVisible(app.sys.screen.access().canPickOnce);
    m.mnuHold.setChecked(IsHeld(app));
    m.mnuMarkPixel.setChecked(m.markPixel);
    ShowHotkey(app, m.mnuCopyColour, "Co&py Colour", PickerHotkey(app, HotkeyAction::Copy));
    ShowHotkey(app, m.mnuHold, "&Hold", PickerHotkey(app, HotkeyAction::Hold));
    ShowHotkey(app, m.mnuPickMode, "Pic&k Mode", PickerHotkey(app, HotkeyAction::Pick));
}

void mnuHold_Click(Lentix& app) { ToggleHold(app); }

void mnuMarkPixel_Click(Lentix& app) { ToggleMarkPixel(app); }

void mnuPickMode_Click(Lentix& app) { EnterPickMode(app); }

void mnuPickOnce_Click(Lentix& app) {
    if (const auto picked = app.sys.screen.pickOnce()) CopyColourValue(app, *picked);
}
