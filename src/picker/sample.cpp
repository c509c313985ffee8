#include "picker/sample.h"

#include "app/lentix.h"

namespace {

// What the readouts show, or nothing read when nothing has been sampled yet.
Sample shown(const Lentix& app) { return app.view.shown.value_or(Sample{}); }

bool mainWindowAway(const Lentix& app) { return app.frmMain.windowState() == forms::WindowState::Minimized; }

}  // namespace

Sample ShownSample(Lentix& app) {
    if (app.view.frozen) return *app.view.frozen;
    if (mainWindowAway(app)) return SampleUnderPointer(app);
    return shown(app);
}

Sample SampleUnderPointer(Lentix& app) {
    if (app.view.frozen) return *app.view.frozen;
    const forms::Point pt = app.sys.screen.cursorPos();
    if (OnOwnWindow(app, pt)) return shown(app);
    return ReadSample(app, pt);
}
