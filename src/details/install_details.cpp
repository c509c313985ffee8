/*
 * Connects the colour details feature to the rest of the program. InstallDetails makes the state
 * the feature shares, then registers handlers with the menu, hotkeys, pick mode, details window
 * and program events. Later calls arrive through those handlers, which pass on the one Lentix they
 * were installed with.
 */
#include "details/install_details.h"

#include <memory>

#include "app/lentix.h"
#include "details/details_hotkeys.h"
#include "details/details_menu.h"
#include "details/details_settings.h"
#include "details/details_state.h"
#include "details/details_window.h"
#include "details/reference.h"
#include "details/sample_size.h"
#include "picker/pick_mode.h"

namespace {

// True marks a key as acted on, false any other; the brackets move one place along the list of
// sides.
bool pickModeKey(Lentix& app, platform::GrabbedKey key) {
    switch (key) {
        case platform::GrabbedKey::R: SetReferenceUnderPointer(app); return true;
        case platform::GrabbedKey::BracketLeft: StepSampleSide(app, -1); return true;
        case platform::GrabbedKey::BracketRight: StepSampleSide(app, 1); return true;
        default: return false;
    }
}

void connectWindow(Lentix& app) {
    platform::DetailsWindow& w = app.sys.details;
    // The handlers hold app by reference, so it must outlive them.
    w.onButton = [&app](size_t line) { Details_Button(app, line); };
    w.onDoubleClick = [&app](size_t line) { Details_DoubleClick(app, line); };
    w.onClosed = [&app] { Details_Closed(app); };
}

}  // namespace

void InstallDetails(Lentix& app) {
    // Made first, as handlers such as AverageSample use app.details without checking it for null.
    app.details = std::make_unique<DetailsState>();
    AddDetailsMenu(app);
    AddDetailsHotkeys(app);
    AddPickModeKeys(app, [&app](platform::GrabbedKey key) { return pickModeKey(app, key); });
    connectWindow(app);

    ProgramEvents& on = app.events;
    on.settingsLoaded.subscribe([&app] { LoadDetailsSettings(app); });
    on.settingsSaving.subscribe([&app] { SaveDetailsSettings(app); });
    // It measures the screen's pixels, before any feature converts the colour.
    on.sampleRead.subscribe([&app](Sample& sample) { AverageSample(app, sample); });
    on.readoutsShown.subscribe([&app](const Sample& sample) { Details_ReadoutsShown(app, sample); });
    on.viewDrawn.subscribe([&app](const forms::Point& pt) { DrawSampleBox(app, pt); });
    on.menuOpening.subscribe([&app] { ShowDetailsMenu(app); });
}
