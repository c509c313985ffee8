#include "picker/hotkeys.h"

#include "app/lentix.h"
#include "picker/copy_colour.h"
#include "picker/hold.h"
#include "picker/pick_mode.h"
#include "picker/picker_state.h"

namespace {

constexpr uint32_t kCtrlAlt = platform::modifier::kCtrl | platform::modifier::kAlt;

}  // namespace

void AddPickerHotkeys(Lentix& app) {
    auto& ids = app.picker->hotkeys;
    ids[static_cast<size_t>(HotkeyAction::Copy)] =
        AddHotkey(app, {"HotkeyCopy", {kCtrlAlt, "C"}, "Copy the colour under the pointer", "Copy Colour", [&app] {
                      // In pick mode the copy ends it, as pick mode's own copy keys do.
                      LeavePickMode(app);
                      CopyColourUnderPointer(app);
                  }});
    ids[static_cast<size_t>(HotkeyAction::Hold)] = AddHotkey(
        app, {"HotkeyHold", {kCtrlAlt, "H"}, "Hold the view, or end the hold", "Hold", [&app] { ToggleHoldUnderPointer(app); }});
    ids[static_cast<size_t>(HotkeyAction::Pick)] =
        AddHotkey(app, {"HotkeyPick", {kCtrlAlt, "P"}, "Enter pick mode", "Pick Mode", [&app] {
                      if (InPickMode(app))
                          LeavePickMode(app);
                      else
                          EnterPickMode(app);
                  }});
}

HotkeyId PickerHotkey(const Lentix& app, HotkeyAction which) { return app.picker->hotkeys[static_cast<size_t>(which)]; }
