#include "app/lentix.h"

#include "app/modMain.h"
#include "chrome/caption_buttons.h"
#include "magnifier/slider.h"
#include "magnifier/tick.h"

Lentix::Lentix(platform::Services& services, platform::Files& files)
    : sys(services), files(files), frmMain(services.screen.twipsPerPixel()), frmShade(services.screen.twipsPerPixel()) {
    // The handlers take the program as their first argument; the rest is the event's own.
    const auto with = [this](void (*handler)(Lentix&, int16_t, int16_t, float, float)) {
        return [this, handler](int16_t button, int16_t shift, float x, float y) { handler(*this, button, shift, x, y); };
    };
    frmMain.onLoad = [this] { frmMain_Load(*this); };
    frmMain.tmPrincipal.onTimer = [this] { tmPrincipal_Timer(*this); };
    frmMain.picSlider.onMouseDown = with(picSlider_MouseDown);
    frmMain.picSlider.onMouseMove = with(picSlider_MouseMove);
    frmMain.picSlider.onMouseUp = with(picSlider_MouseUp);
    frmMain.picSlider.onDblClick = [this] { picSlider_DblClick(*this); };
    frmMain.lblMove.onMouseDown = with(lblMove_MouseDown);
}
