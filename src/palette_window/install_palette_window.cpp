/*
 * Joins the palette window to the rest of the program at startup. InstallPaletteWindow creates the
 * window's state and then hangs callbacks on the menu item, the hotkey, pick mode, the window and
 * the program's events; the work itself is done in the functions they call. The callbacks hold
 * `app` by reference, so it must outlive them. The window's place travels through the state:
 * loaded into it with the settings and written from it when they are saved.
 */
#include "palette_window/install_palette_window.h"

#include <memory>
#include <string>

#include "app/lentix.h"
#include "app/modRegistry.h"
#include "chrome/frmMenu.h"
#include "details/reference.h"
#include "forms/numbers.h"
#include "hotkeys/hotkey_table.h"
#include "magnifier/sample.h"
#include "palette_window/palette_window.h"
#include "palette_window/palette_window_state.h"
#include "picker/pick_mode.h"

namespace {

// Both coordinates must be there and be numbers; otherwise the place stays unset and the window
// picks its first place when shown.
void loadSettings(Lentix& app) {
    const auto read = [&app](const char* name) {
        return RegReadString(app, platform::kCurrentUser, platform::kProgramKey, name);
    };
    const auto left = read("PalettesLeft");
    const auto top = read("PalettesTop");
    if (!left || !top) return;
    const auto x = forms::strictNumber(*left);
    const auto y = forms::strictNumber(*top);
    if (!x || !y) return;
    const forms::Point place{forms::nearestInt32(*x), forms::nearestInt32(*y)};
    // A place on no monitor now (one was unplugged) is left to the desktop.
    if (!forms::withinReach(place)) return;
    for (const forms::Rect& m : app.sys.screen.monitors())
        if (m.contains(place)) app.paletteWindow->place = place;
}

void saveSettings(Lentix& app) {
    PaletteWindowState& s = *app.paletteWindow;
    // An open window is asked where it is now; for a closed one the state has the place noted at
    // closing.
    if (s.open) s.place = app.sys.palettes.place();
    // A window that never had a place writes nothing, so values saved earlier stay.
    if (!s.place) return;
    RegWriteString(app, platform::kCurrentUser, platform::kProgramKey, "PalettesLeft", std::to_string(s.place->x));
    RegWriteString(app, platform::kCurrentUser, platform::kProgramKey, "PalettesTop", std::to_string(s.place->y));
}

}  // namespace

void InstallPaletteWindow(Lentix& app) {
    // Comes first, as the menu item, the hotkey and the event handlers all use this state. The
    // palettes themselves are not read here but on first use.
    app.paletteWindow = std::make_unique<PaletteWindowState>();
    PaletteWindowState& s = *app.paletteWindow;
    s.mnuPalettes.onClick = [&app] { OpenPalettes(app); };
    AddMenuItems(app, {&s.mnuPalettes});
    // The contrast's reference is the bench's, installed before the palettes.
    s.setReference = [&app](forms::Colour c) { SetAsReference(app, Sample{{}, c}); };
    s.hotkey = AddHotkey(app, {"HotkeyAddColour",
                               {platform::modifier::kCtrl | platform::modifier::kAlt, "A"},
                               "Add the colour under the pointer to the palette",
                               "Add Colour to Palette",
                               [&app] { AddColourUnderPointer(app); }});
    // Other keys give false, which leaves them unhandled here.
    AddPickModeKeys(app, [&app](platform::GrabbedKey key) {
        if (key != platform::GrabbedKey::A) return false;
        AddColourUnderPointer(app);
        return true;
    });
    platform::PaletteWindow& w = app.sys.palettes;
    w.onRequest = [&app](const platform::PaletteRequest& r) { Palettes_Request(app, r); };
    w.onClosed = [&app] { Palettes_Closed(app); };
    app.events.settingsLoaded.subscribe([&app] { loadSettings(app); });
    app.events.settingsSaving.subscribe([&app] { saveSettings(app); });
    // The tick is what notices new recent colours while the window shows them.
    app.events.ticked.subscribe([&app] { Palettes_Ticked(app); });
}
