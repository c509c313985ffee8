#include "picker/pick_mode.h"

#include <algorithm>
#include <utility>

#include "app/lentix.h"
#include "app/modMain.h"
#include "chrome/shade_mode.h"
#include "picker/copy_colour.h"
#include "picker/hold.h"
#include "picker/picker_state.h"
#include "picker/wheel_zoom.h"

namespace {

using platform::GrabbedKey;

// The readouts of the pointer's place, which the arrows move, stand out while pick mode is on.
constexpr forms::Colour kPickBack = forms::rgb(255, 221, 0);
constexpr forms::Colour kPickFore = forms::rgb(0, 0, 0);
const char* const kPickCaption = ":: Lentix :: Pick Mode ::";
const char* const kCaption = ":: Lentix ::";

ReadoutLook lookOf(const forms::Label& l) { return {l.backStyle(), l.backColour(), l.foreColour()}; }

void setLook(forms::Label& l, const ReadoutLook& look) {
    l.setBackStyle(look.backStyle);
    l.setBackColour(look.backColour);
    l.setForeColour(look.foreColour);
}

// The pointer goes as far as the rectangle around every monitor.
void MovePointer(Lentix& app, int32_t dx, int32_t dy) {
    const forms::Point at = app.sys.screen.cursorPos();
    const std::vector<forms::Rect> monitors = app.sys.screen.monitors();
    int32_t left = monitors.front().x, top = monitors.front().y;
    int32_t right = monitors.front().right(), bottom = monitors.front().bottom();
    for (const forms::Rect& m : monitors) {
        left = std::min(left, m.x);
        top = std::min(top, m.y);
        right = std::max(right, m.right());
        bottom = std::max(bottom, m.bottom());
    }
    app.sys.pointerWarp.moveTo({std::clamp(at.x + dx, left, right - 1), std::clamp(at.y + dy, top, bottom - 1)});
}

}  // namespace

void EnterPickMode(Lentix& app) {
    PickModeState& p = app.picker->pickMode;
    if (p.active) return;
    // The user picks with the view in sight.
    if (InTrayState(app) || app.frmShade.visible()) BringBack(app);
    if (!app.sys.keyboardGrab.take()) {
        // A key bound to "lentix --pick", pressed again and again while a menu holds the
        // keyboard, would otherwise give a box for each press.
        if (p.toldKeyboardHeld) return;
        p.toldKeyboardHeld = true;
        ShowError(app, std::string(kAppName) + " could not take the keyboard for pick mode: another program holds it.",
                  forms::vbFalse);
        return;
    }
    p.toldKeyboardHeld = false;
    p.active = true;
    p.idleSeconds = 0;
    FrmMain& f = app.frmMain;
    p.mouseX = lookOf(f.lblMouseX);
    p.mouseY = lookOf(f.lblMouseY);
    for (forms::Label* l : {&f.lblMouseX, &f.lblMouseY}) setLook(*l, {1, kPickBack, kPickFore});
    f.setCaption(kPickCaption);
    app.picker->tmPickMode.enabled = true;
}

void LeavePickMode(Lentix& app) {
    PickModeState& p = app.picker->pickMode;
    if (!p.active) return;
    p.active = false;
    app.sys.keyboardGrab.release();
    FrmMain& f = app.frmMain;
    app.picker->tmPickMode.enabled = false;
    setLook(f.lblMouseX, p.mouseX);
    setLook(f.lblMouseY, p.mouseY);
    f.setCaption(kCaption);
}

bool InPickMode(const Lentix& app) { return app.picker->pickMode.active; }

void PickMode_Key(Lentix& app, GrabbedKey key, bool shift) {
    if (!app.picker->pickMode.active) return;
    app.picker->pickMode.idleSeconds = 0;
    const int32_t step = shift ? 10 : 1;
    // Whatever fails in an action, the keyboard goes back first.
    try {
        switch (key) {
            case GrabbedKey::Left: MovePointer(app, -step, 0); break;
            case GrabbedKey::Right: MovePointer(app, step, 0); break;
            case GrabbedKey::Up: MovePointer(app, 0, -step); break;
            case GrabbedKey::Down: MovePointer(app, 0, step); break;
            case GrabbedKey::Plus: WheelZoom(app, 1, shift); break;
            case GrabbedKey::Minus: WheelZoom(app, -1, shift); break;
            case GrabbedKey::Enter:
            case GrabbedKey::Space:
            case GrabbedKey::C:
                // Left first, so that what the copy tells the user reaches a free keyboard.
                LeavePickMode(app);
                CopyColourUnderPointer(app);
                break;
            case GrabbedKey::H: ToggleHoldUnderPointer(app); break;
            case GrabbedKey::Escape: LeavePickMode(app); break;
            default:
                for (const auto& listener : app.picker->pickMode.featureKeys)
                    if (listener(key)) break;
                break;
        }
    } catch (...) {
        LeavePickMode(app);
        throw;
    }
}

void PickMode_Ended(Lentix& app, platform::GrabEnd how) {
    LeavePickMode(app);
    // A left click picks the pixel it points at, as Enter does.
    if (how == platform::GrabEnd::LeftButton) CopyColourUnderPointer(app);
}

void AddPickModeKeys(Lentix& app, std::function<bool(GrabbedKey key)> listener) {
    app.picker->pickMode.featureKeys.push_back(std::move(listener));
}

void tmPickMode_Timer(Lentix& app) {
    if (!app.picker->pickMode.active) return;
    if (++app.picker->pickMode.idleSeconds >= kPickModeIdleSeconds) LeavePickMode(app);
}
