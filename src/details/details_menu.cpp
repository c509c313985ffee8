/*
 * Builds the bench's popup items once and refreshes their checks and captions at each opening.
 * Both steps walk SampleSides() in the same order, so an item's index stands for its side, and
 * AddDetailsMenu has to run before ShowDetailsMenu.
 */
#include "details/details_menu.h"

#include <string>

#include "app/lentix.h"
#include "chrome/frmMenu.h"
#include "details/details_hotkeys.h"
#include "details/details_state.h"
#include "details/details_window.h"
#include "details/reference.h"
#include "details/sample_size.h"
#include "hotkeys/hotkey_table.h"

namespace {

std::string sideCaption(int32_t side) {
    if (side == 1) return "&1 Pixel";
    const std::string s = std::to_string(side);
    return s + " x " + s;
}

}  // namespace

void AddDetailsMenu(Lentix& app) {
    DetailsState& d = *app.details;
    // The items live in place: the menu holds their addresses.
    d.mnuSampleSide.reserve(SampleSides().size());
    for (const int32_t side : SampleSides()) {
        // The size is taken before the new item is in the vector, so the first is named
        // mnuSampleSide(0).
        auto& item = d.mnuSampleSide.emplace_back("mnuSampleSide(" + std::to_string(d.mnuSampleSide.size()) + ")",
                                                  sideCaption(side));
        // The side is captured by value because the loop variable is gone by the time of the
        // click.
        item.onClick = [&app, side] { SetSampleSide(app, side); };
        d.mnuSampleSize.add(item);
    }
    d.mnuDetails.onClick = [&app] { ToggleDetails(app); };
    d.mnuSetReference.onClick = [&app] { SetShownAsReference(app); };
    AddMenuItems(app, {&d.mnuDetails, &d.mnuSetReference, &d.mnuSampleSize});
}

void ShowDetailsMenu(Lentix& app) {
    DetailsState& d = *app.details;
    d.mnuDetails.setChecked(DetailsOpen(app));
    ShowHotkey(app, d.mnuDetails, "Colo&ur Details...", d.hotkeyDetails);
    ShowHotkey(app, d.mnuSetReference, "Se&t as Reference", d.hotkeyReference);
    const auto sides = SampleSides();
    for (size_t i = 0; i < sides.size(); ++i) d.mnuSampleSide[i].setChecked(sides[i] == d.sampleSide);
}
