// Implements: [x] services on the xcb connection  [x] root size follows the screens
//             [x] a new pointer sample for each turn of the event loop
//             [x] the Wayland connection's events read in the event loop
#include "backends/qt/qt_platform.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

#include "backends/qt/form_window.h"

namespace desktop {

QtPlatform::QtPlatform(xcb_connection_t* connection, const platform::Files& files, ScaleSettings scaleSettings)
    // The program's pixels are 96-dpi pixels, 15 twips each, whatever the desktop's DPI: the
    // monitor's scale carries the rest.
    : screen_(connection, forms::TwipsPerPixel{15.0f, 15.0f}),
      scales_(connection, std::move(scaleSettings)),
      hints_(connection, screen_.root()),
      dialogs_(hints_),
      profiles_(files),
      stacking_(connection, screen_.root(), hints_),
      keyboard_(connection, screen_.root()),
      wayland_(wayland::ScreenRoute::probe(screen_, settings_)),
      shortcuts_(wayland_ && wayland::globalShortcutsOffered() ? std::make_unique<wayland::PortalShortcuts>(keyboard_)
                                                               : nullptr) {
    // X11: the root grows and shrinks with the monitors (RandR); reads are clipped to it.
    for (QScreen* s : QGuiApplication::screens()) follow(s);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &context_, [this](QScreen* s) {
        follow(s);
        screen_.refreshRoot();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &context_, [this] { screen_.refreshRoot(); });
    // Qt: a blocking loop says it is about to wait, one that only looks for events says it
    // woke; either way what follows is a new turn. Nested loops (message boxes) count too.
    const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &context_, [this] { screen_.newTurn(); });
    QObject::connect(loop, &QAbstractEventDispatcher::awake, &context_, [this] { screen_.newTurn(); });
    if (wayland_) followWayland();
}

void QtPlatform::followWayland() {
    const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &context_, [this] {
        wayland_->newTurn();
        // A capture's wait may have read events of the overlay that the socket no longer
        // announces: they are handled in a turn of their own, as any event is.
        if (wayland_->alive() && wayland_->flush()) QTimer::singleShot(0, &context_, [this] { dispatchWayland(); });
    });
    QObject::connect(loop, &QAbstractEventDispatcher::awake, &context_, [this] { wayland_->newTurn(); });
    waylandEvents_ = std::make_unique<QSocketNotifier>(wayland_->fd(), QSocketNotifier::Read);
    QObject::connect(waylandEvents_.get(), &QSocketNotifier::activated, &context_, [this] { dispatchWayland(); });
    keyRepeat_.setSingleShot(true);
    QObject::connect(&keyRepeat_, &QTimer::timeout, &context_, [this] { dispatchWayland(); });
}

void QtPlatform::dispatchWayland() {
    wayland_->dispatch();
    // A compositor gone leaves a socket that is always readable.
    if (!wayland_->alive()) waylandEvents_->setEnabled(false);
    if (const auto wait = wayland_->untilRepeat())
        keyRepeat_.start(*wait);
    else
        keyRepeat_.stop();
}

void QtPlatform::startScreen() {
    if (wayland_) QTimer::singleShot(0, &context_, [this] { wayland_->begin(); });
}

void QtPlatform::follow(QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, &context_, [this] { screen_.refreshRoot(); });
}

void QtPlatform::setMainWindow(FormWindow& main) {
    dialogs_.setOwner(main);
    stacking_.setMainWindow(main);
}

void QtPlatform::runTimers(forms::Form& form) {
    for (forms::Timer* t : form.timers()) timers_.add(*t);
}

}  // namespace desktop
