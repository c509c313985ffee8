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

namespace {

// The caption, and after a tab (which menus show at their right edge) the item's hotkey,
// marked when its setting holds no combination (the default stands in), when another program
// holds it, or when an earlier action has the same combination.
void showHotkey(forms::MenuItem& item, const std::string& caption, const Lentix& app, HotkeyAction which) {
    const HotkeyStatus status = HotkeyStatusOf(app, which);
    if (status == HotkeyStatus::Off) {
        item.setCaption(caption);
        return;
    }
    std::string keys = HotkeyText(app, which);
    if (HotkeySettingInvalid(app, which)) keys += " (invalid)";
    if (status == HotkeyStatus::Refused) keys += " (taken)";
    if (status == HotkeyStatus::Repeated) keys += " (also " + HotkeyActionName(HotkeyOwner(app, which)) + ")";
    item.setCaption(caption + "\t" + keys);
}

}  // namespace

void ShowPickerMenu(Lentix& app) {
    ShowCopyFormat(app);
    ShowRecentColours(app);
    ShowZoomMenu(app);
    PickerState& m = *app.picker;
    m.mnuPickOnce.setVisible(app.sys.screen.access().canPickOnce);
    m.mnuHold.setChecked(IsHeld(app));
    m.mnuMarkPixel.setChecked(m.markPixel);
    showHotkey(m.mnuCopyColour, "Co&py Colour", app, HotkeyAction::Copy);
    showHotkey(m.mnuHold, "&Hold", app, HotkeyAction::Hold);
    showHotkey(m.mnuPickMode, "Pic&k Mode", app, HotkeyAction::Pick);
}

void mnuHold_Click(Lentix& app) { ToggleHold(app); }

void mnuMarkPixel_Click(Lentix& app) { ToggleMarkPixel(app); }

void mnuPickMode_Click(Lentix& app) { EnterPickMode(app); }

void mnuPickOnce_Click(Lentix& app) {
    if (const auto picked = app.sys.screen.pickOnce()) CopyColourValue(app, *picked);
}
