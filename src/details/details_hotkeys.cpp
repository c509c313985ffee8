/*
 * Registers the bench's two hotkeys and keeps their ids in the state, from which ShowDetailsMenu
 * passes them to ShowHotkey. The details state must exist before this runs.
 */
#include "details/details_hotkeys.h"

#include "app/lentix.h"
#include "details/details_state.h"
#include "details/details_window.h"
#include "details/reference.h"
#include "hotkeys/hotkey_table.h"

void AddDetailsHotkeys(Lentix& app) {
    constexpr uint32_t kCtrlAlt = platform::modifier::kCtrl | platform::modifier::kAlt;
    DetailsState& d = *app.details;
    d.hotkeyDetails = AddHotkey(app, {"HotkeyDetails", {kCtrlAlt, "D"}, "Show or hide the Colour Details window",
                                      "Colour Details", [&app] { ToggleDetails(app); }});
    // This reads under the pointer, while the menu item of the same name calls
    // SetShownAsReference.
    d.hotkeyReference = AddHotkey(app, {"HotkeyReference", {kCtrlAlt, "R"}, "Keep the colour under the pointer as the reference",
                                        "Set as Reference", [&app] { SetReferenceUnderPointer(app); }});
}
