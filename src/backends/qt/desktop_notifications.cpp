#include "backends/qt/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace desktop {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// A server that does not answer by then is not waited for; the notice may still show.
constexpr int kAnswerMilliseconds = 2000;
// Long enough to read a colour's text.
constexpr int32_t kShowMilliseconds = 4000;

}  // namespace

void DesktopNotifications::show(const std::string& title, const std::string& text) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // The summary is plain text to every server; the body may be taken for markup, so the
    // notice says all in the summary.
    call << QString::fromStdString(title) << shown_ << QString() << QString::fromStdString(text) << QString()
         << QStringList() << QVariantMap() << kShowMilliseconds;
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerMilliseconds), &context_);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, &context_, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint32_t> reply = *w;
        if (reply.isValid()) shown_ = reply.value();
        w->deleteLater();
    });
}

}  // namespace desktop
