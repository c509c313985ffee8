// Implements: [x] dialog windows  [x] dialogs in front of the windows they disabled
//             [x] topmost  [x] not topmost  [x] drag-move  [x] dialogs at the main window's scale
//             [x] the program's own windows under a point (menus and message boxes too)
#include "backends/qt/window_stacking.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cassert>

#include "backends/qt/dialog_window.h"
#include "backends/qt/form_window.h"

namespace desktop {

WindowStacking::WindowStacking(xcb_connection_t* connection, xcb_window_t root, const WindowHints& hints)
    : c_(connection), hints_(hints), drag_(connection, root) {}

WindowStacking::~WindowStacking() = default;

void WindowStacking::add(FormWindow& window) {
    skinned_.push_back(&window);
    // The window manager has raised the window by the time the press reaches it.
    window.onPressWhileDisabled = [this] { keepDialogInFront(); };
}

StackedWindow& WindowStacking::windowOf(const forms::Form& form) const {
    for (FormWindow* w : skinned_)
        if (&w->form() == &form) return *w;
    for (const auto& d : dialogs_)
        if (&d->form() == &form) return *d;
    assert(!"the form has no window here: pass its FormWindow to QtPlatform::manage, or load it");
    return *skinned_.front();
}

void WindowStacking::raise(const StackedWindow& window) const {
    if (!window.shown()) return;
    // X11: a stacking request, which the window manager carries out within the window's
    // band; unlike activation it leaves the keyboard focus where it is. Sent and flushed at
    // once: Qt's own raise can wait in Qt's output buffer until some later request.
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c_, window.xid(), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(c_);
}

void WindowStacking::keepDialogInFront() const {
    if (dialogs_.empty() || !dialogs_.back()->shown()) return;
    DialogWindow& dialog = *dialogs_.back();
    raise(dialog);
    dialog.activateWindow();
}

void WindowStacking::open(forms::Form& form) {
    assert(std::none_of(dialogs_.begin(), dialogs_.end(), [&form](const auto& d) { return &d->form() == &form; }) &&
           "the form is loaded already: close it first");
    if (main_) form.setScale(main_->form().scale());
    dialogs_.push_back(std::make_unique<DialogWindow>(form, hints_));
}

void WindowStacking::close(forms::Form& form) {
    const auto found = std::find_if(dialogs_.begin(), dialogs_.end(), [&form](const auto& d) { return &d->form() == &form; });
    assert(found != dialogs_.end() && "the form has no dialog window: open it first");
    // The window may be in the middle of its own handler (a button that unloads the form),
    // so it goes when control is back in the event loop.
    found->release()->retire();
    dialogs_.erase(found);
}

void WindowStacking::setTopmost(forms::Form& form) {
    StackedWindow& w = windowOf(form);
    w.setAbove(true);
    // Entering the band puts a window at its top, but a window already in it stays put.
    raise(w);
}

void WindowStacking::clearTopmost(forms::Form& form) {
    StackedWindow& w = windowOf(form);
    if (!w.above()) return;
    w.setAbove(false);
    // Leaving the band puts the window under the ordinary windows that were raised meanwhile.
    raise(w);
}

void WindowStacking::dragMove(forms::Form& form) {
    // The dialogs move by the desktop's frame; only the skinned windows need this.
    for (FormWindow* w : skinned_) {
        if (&w->form() == &form) {
            drag_.run(*w);
            return;
        }
    }
    assert(!"drag-move is for the skinned windows: pass the FormWindow to QtPlatform::manage");
}

bool WindowStacking::ownWindowAt(forms::Point p) {
    // Asked at every tick: the rectangles of the shown windows first, which costs no request,
    // so that a pointer away from them never waits on the server.
    const QPoint at(p.x, p.y);
    const auto widgets = QApplication::topLevelWidgets();
    const bool near = std::any_of(widgets.begin(), widgets.end(),
                                  [&](const QWidget* w) { return w->isVisible() && w->frameGeometry().contains(at); });
    // X11: Qt asks the server which window is on top there, another program's window over
    // ours and the holes of a shaped one included.
    return near && QApplication::topLevelAt(at) != nullptr;
}

}  // namespace desktop
