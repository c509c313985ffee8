/*
 * Routes key presses on the main window to copying, zoom, hold and pick mode, and keeps no state
 * of its own.
 */
#include "picker/main_keys.h"

#include "app/lentix.h"
#include "forms/keys.h"
#include "forms/mouse.h"
#include "picker/copy_colour.h"
#include "picker/hold.h"
#include "picker/pick_mode.h"
#include "picker/wheel_zoom.h"

void frmMain_KeyDown(Lentix& app, int16_t KeyCode, int16_t Shift) {
    // Alt's combinations are the desktop's. Shift may be down: + is a shifted key on many layouts.
    if (Shift & forms::vbAltMask) return;
    // Ctrl ends here whatever the letter, so Ctrl+H and Ctrl+P do not fall through to hold and
    // pick mode below.
    if (Shift & forms::vbCtrlMask) {
        if (KeyCode == forms::keyOfLetter('C')) CopyColour(app);
        return;
    }
    switch (KeyCode) {
        case forms::vbKeyAdd:
        case forms::kKeyPlus: WheelZoom(app, 1); break;
        case forms::vbKeySubtract:
        case forms::kKeyMinus: WheelZoom(app, -1); break;
        case forms::keyOfLetter('H'): ToggleHold(app); break;
        case forms::keyOfLetter('P'): EnterPickMode(app); break;
        default: break;
    }
}
