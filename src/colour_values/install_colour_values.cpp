/*
 * Creates the feature's state, then ties it to the popup menu and the program's events. The state
 * comes first because it owns the menu items and the handlers dereference it.
 */
#include "colour_values/install_colour_values.h"

#include <memory>

#include "app/lentix.h"
#include "chrome/frmMenu.h"
#include "colour_values/colour_values.h"
#include "colour_values/colour_values_menu.h"
#include "colour_values/colour_values_state.h"

void InstallColourValues(Lentix& app) {
    app.colourValues = std::make_unique<ColourValuesState>();
    ColourValuesState& v = *app.colourValues;
    v.mnuColourValues.add(v.mnuAsOnScreen);
    v.mnuColourValues.add(v.mnuConvertedSrgb);
    v.mnuAsOnScreen.onClick = [&app] { mnuAsOnScreen_Click(app); };
    v.mnuConvertedSrgb.onClick = [&app] { mnuConvertedSrgb_Click(app); };
    AddMenuItems(app, {&v.mnuColourValues});

    ProgramEvents& on = app.events;
    on.settingsLoaded.subscribe([&app] { LoadColourValuesSettings(app); });
    on.settingsSaving.subscribe([&app] { SaveColourValuesSettings(app); });
    // This handler gets a sample it can change, so the conversion replaces its colour in place;
    // the readoutsShown handler only looks up what that conversion recorded.
    on.sampleRead.subscribe([&app](Sample& sample) { ConvertSample(app, sample); });
    on.readoutsShown.subscribe([&app](const Sample& sample) { TellColourValues(app, sample); });
    on.menuOpening.subscribe([&app] { ShowColourValuesMenu(app); });
}
