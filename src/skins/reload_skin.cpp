#include "skins/modSkins.h"

#include "magnifier/sample.h"

void ReloadSkin(Lentix& app, std::string path, std::string file) {
    auto& d = app.defs;
    if (LoadSkin(app, path, file) == forms::vbFalse) LoadFallbackSkin(app);
    ShapeSkinWindows(app);
    // The skin load put the knob's last place back to 0, so the knob lands on the new track
    // at the same percent, and the zoom comes out as it was.
    SetSlider(app, d.SliderPercent);
    DoSlider(app, d.SliderPercent);
    // The new skin's swatch and view start blank; a frozen view shows its sample again.
    if (ViewFrozen(app)) ShowFrozenView(app);
}
