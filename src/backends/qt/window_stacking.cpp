// Implements: [x] topmost  [x] not topmost  [x] drag-move
#include "backends/qt/window_stacking.h"

#include <cassert>

#include "backends/qt/form_window.h"

namespace desktop {

WindowStacking::WindowStacking(xcb_connection_t* connection, xcb_window_t root)
    : c_(connection), drag_(connection, root) {}

void WindowStacking::add(FormWindow& window) { windows_.push_back(&window); }

FormWindow& WindowStacking::windowOf(const forms::Form& form) const {
    for (FormWindow* w : windows_)
        if (&w->form() == &form) return *w;
    assert(!"the form has no window here: pass its FormWindow to QtPlatform::manage first");
    return *windows_.front();
}

void WindowStacking::raise(const FormWindow& window) const {
    if (!window.isVisible()) return;
    // X11: a stacking request, which the window manager carries out within the window's
    // band; unlike activation it leaves the keyboard focus where it is. Sent and flushed at
    // once: Qt's own raise can wait in Qt's output buffer until some later request.
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c_, window.xid(), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(c_);
}

// The dialogs' windows come with the dialog window of this backend.
void WindowStacking::open(forms::Form&) {}
void WindowStacking::close(forms::Form&) {}

void WindowStacking::setTopmost(forms::Form& form) {
    FormWindow& w = windowOf(form);
    w.setAbove(true);
    // Entering the band puts a window at its top, but a window already in it stays put.
    raise(w);
}

void WindowStacking::clearTopmost(forms::Form& form) {
    FormWindow& w = windowOf(form);
    if (!w.above()) return;
    w.setAbove(false);
    // Leaving the band puts the window under the ordinary windows that were raised meanwhile.
    raise(w);
}

void WindowStacking::dragMove(forms::Form& form) { drag_.run(windowOf(form)); }

}  // namespace desktop
