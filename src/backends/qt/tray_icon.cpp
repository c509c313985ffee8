#include "backends/qt/tray_icon.h"

#include "backends/qt/plain_text.h"
#include "backends/qt/qt_values.h"

namespace desktop {

namespace {

// How often the notification area's host is looked for; a once-a-second query costs
// nothing and a tray that starts is used within that time.
constexpr int kWatchMilliseconds = 1000;

}  // namespace

QtTray::QtTray() {
    watch_.setInterval(kWatchMilliseconds);
    QObject::connect(&watch_, &QTimer::timeout, &watch_, [this] { watch(); });
}

void QtTray::add(const forms::Icon& icon, const std::string& tip) {
    icon_ = std::make_unique<QSystemTrayIcon>(toQIcon(icon));
    // X11: the system tray shows the tip in one of Qt's tooltips.
    icon_->setToolTip(plainToolTip(tip));
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) { activated(reason); });
    icon_->show();
    shown_ = shown();
    watch_.start();
}

void QtTray::remove() {
    watch_.stop();
    icon_.reset();
    shown_ = false;
}

bool QtTray::shown() { return icon_ && QSystemTrayIcon::isSystemTrayAvailable(); }

void QtTray::activated(QSystemTrayIcon::ActivationReason reason) {
    // Qt on X11 reports the left and right buttons as they are pressed, and a double-click
    // in place of its second press, as the Windows shell does.
    int32_t message = 0;
    switch (reason) {
        case QSystemTrayIcon::Trigger: message = platform::mouse_message::kLeftDown; break;
        case QSystemTrayIcon::DoubleClick: message = platform::mouse_message::kLeftDoubleClick; break;
        case QSystemTrayIcon::Context: message = platform::mouse_message::kRightDown; break;
        case QSystemTrayIcon::MiddleClick: message = platform::mouse_message::kMiddleDown; break;
        case QSystemTrayIcon::Unknown: return;
    }
    // A StatusNotifierItem host's press is a D-Bus call that Qt answers once this returns:
    // the menu or box the press opens, with its own event loop, must not hold up the answer.
    if (!presses_.add(message)) return;
    presses_.posted();
    QTimer::singleShot(0, &context_, [this] {
        presses_.run([this](int32_t pressed) {
            if (onNotify) onNotify(pressed);
        });
    });
}

void QtTray::watch() {
    const bool now = shown();
    if (now == shown_) return;
    shown_ = now;
    // An icon made while no area was there, or left behind by a host that quit, goes into
    // the new area only when it is shown again.
    if (now) {
        icon_->hide();
        icon_->show();
    }
    if (onShownChanged) onShownChanged();
}

}  // namespace desktop
