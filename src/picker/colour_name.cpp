/*
 * Writes the nearest CSS name into the swatch's tooltip behind the skin's own words. It keeps the
 * text it last wrote, so that it can tell its own tooltip from a new one of the skin's and does
 * not add name after name.
 */
#include "picker/colour_name.h"

#include <string>

#include "app/lentix.h"
#include "colour/css_names.h"
#include "picker/picker_state.h"

void ShowColourName(Lentix& app, const Sample& sample) {
    if (!sample.colour) return;
    PickerState& p = *app.picker;
    forms::PictureBox& swatch = app.frmMain.picColor;
    // A tooltip other than the one last written is the skin's, loaded or reloaded since.
    if (swatch.toolTipText() != p.swatchTipShown) p.swatchTip = swatch.toolTipText();
    const forms::Colour c = *sample.colour;
    const std::string said = colour::NameSaid(colour::NearestCssName(static_cast<int>(forms::redOf(c)), static_cast<int>(forms::greenOf(c)),
                                                                     static_cast<int>(forms::blueOf(c))));
    // A skin's "Colour" becomes "Colour: " and the name; without words of the skin's the name
    // stands alone.
    p.swatchTipShown = p.swatchTip.empty() ? said : p.swatchTip + ": " + said;
    swatch.setToolTipText(p.swatchTipShown);
}
