// Notices through the desktop's notification server (org.freedesktop.Notifications on the
// session bus), where one runs.
//
// Implements: [x] a notice of one line, each in place of this run's one before
//             [x] never waits: the call goes out and its answer is taken when it comes
//             [ ] actions, icons, urgency
#pragma once

#include <QObject>

#include <cstdint>

#include "platform/services.h"

namespace desktop {

class DesktopNotifications final : public platform::Notifications {
public:
    // Without a server, or without a session bus, the notice is lost in silence.
    void show(const std::string& title, const std::string& text) override;

private:
    QObject context_;  // ends the answers' connections with this object
    uint32_t shown_ = 0;  // the server's number for the last notice, which the next replaces
};

}  // namespace desktop
