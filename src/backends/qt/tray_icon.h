// The program's icon in the desktop's notification area, through Qt: the system tray of
// X11 (XEmbed), or a StatusNotifierItem host where the desktop runs one.
//
// Implements: [x] icon and tooltip  [x] left press, double-click, right press, middle press
//             [x] put in when the area's host starts later, noticed when it quits
//             [x] a press done from the event loop: a host's call is answered before a menu opens
//             [ ] balloon messages
#pragma once

#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdint>
#include <memory>

#include "platform/request_queue.h"
#include "platform/services.h"

namespace desktop {

class QtTray final : public platform::Tray {
public:
    QtTray();
    void add(const forms::Icon& icon, const std::string& tip) override;
    void remove() override;
    bool shown() override;

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void watch();

    std::unique_ptr<QSystemTrayIcon> icon_;
    // Qt does not tell when the area's host starts or quits, so it is looked for now and then.
    QTimer watch_;
    bool shown_ = false;
    // The presses not done yet: a burst of one press is done once.
    platform::BurstQueue<int32_t> presses_;
    QObject context_;  // ends the queued presses with this object
};

}  // namespace desktop
