#include "app/lentix.h"

#include "app/modMain.h"
#include "magnifier/tick.h"

Lentix::Lentix(platform::Services& services, platform::Files& files)
    : sys(services), files(files), frmMain(services.screen.twipsPerPixel()), frmShade(services.screen.twipsPerPixel()) {
    frmMain.onLoad = [this] { frmMain_Load(*this); };
    frmMain.tmPrincipal.onTimer = [this] { tmPrincipal_Timer(*this); };
}
