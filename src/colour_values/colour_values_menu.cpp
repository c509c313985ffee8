/*
 * Brings the submenu into line with the state as it opens, and hands a click to
 * ChooseColourValues. The clicks leave the checks alone, since the next opening sets them.
 */
#include "colour_values/colour_values_menu.h"

#include "app/lentix.h"
#include "colour_values/colour_values.h"
#include "colour_values/colour_values_state.h"

void ShowColourValuesMenu(Lentix& app) {
    ColourValuesState& v = *app.colourValues;
    v.mnuAsOnScreen.setChecked(v.chosen == ColourValues::Screen);
    v.mnuConvertedSrgb.setChecked(v.chosen == ColourValues::Srgb);
    // The readouts' monitor: where the last sample was taken, the pointer being on the menu's.
    const forms::Point at = app.view.shown ? app.view.shown->at : app.sys.screen.cursorPos();
    const bool profiled = app.sys.monitorProfiles.profiled(at);
    v.mnuConvertedSrgb.setEnabled(profiled);
    // The caption is written in both cases, so the reason disappears once the sample comes from a
    // monitor with a profile.
    v.mnuConvertedSrgb.setCaption(profiled ? "Converted to s&RGB" : "Converted to s&RGB (this monitor has no colour profile)");
}

void mnuAsOnScreen_Click(Lentix& app) { ChooseColourValues(app, ColourValues::Screen); }

void mnuConvertedSrgb_Click(Lentix& app) { ChooseColourValues(app, ColourValues::Srgb); }
