#include "backends/wayland/portal_request.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>

namespace wayland::portal {

namespace {

const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");

QDBusConnection bus() { return QDBusConnection::sessionBus(); }

// A portal that let a call go unanswered for the whole step deadline is taken for gone for
// the rest of the run, so that each later question does not wait as long again.
bool silent = false;

void noteSilence(const QDBusMessage& reply) {
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
        silent = true;
}

// The portal answers through the event loop, so there must be one.
bool canAsk() { return !silent && QCoreApplication::instance() && bus().isConnected(); }

int milliseconds(std::chrono::milliseconds d) { return static_cast<int>(d.count()); }

}  // namespace

// Catches the Response of one request, or the end of its session.
class ResponseWait : public QObject {
    Q_OBJECT

public:
    QEventLoop loop;
    std::optional<uint> code;
    QVariantMap results;

public slots:
    void response(uint answer, const QVariantMap& values) {
        code = answer;
        results = values;
        loop.quit();
    }
    void closed(const QVariantMap&) { loop.quit(); }
};

QString newToken() { return QStringLiteral("lentix_%1").arg(QRandomGenerator::global()->generate64(), 0, 16); }

QString handlePath(const QString& kind, const QString& token) {
    // The caller's unique name without its colon, dots made underscores: ":1.42" is "1_42".
    QString sender = bus().baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPath + QLatin1Char('/') + kind + QLatin1Char('/') + sender + QLatin1Char('/') + token;
}

std::optional<QDBusMessage> call(const QString& interface, const QString& method, const QVariantList& arguments) {
    if (!canAsk()) return std::nullopt;
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    message.setArguments(arguments);
    const QDBusPendingCall pending = bus().asyncCall(message, milliseconds(kStepDeadline));
    QEventLoop loop;
    const QDBusPendingCallWatcher watcher(pending);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QDBusMessage reply = pending.reply();
    noteSilence(reply);
    if (reply.type() != QDBusMessage::ReplyMessage) return std::nullopt;
    return reply;
}

void waitWhile(const std::function<bool()>& pending, std::chrono::milliseconds deadline) {
    if (!QCoreApplication::instance()) return;
    QEventLoop loop;
    QTimer poll, late;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!pending()) loop.quit();
    });
    late.setSingleShot(true);
    QObject::connect(&late, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (!pending()) return;
    poll.start(5);
    late.start(milliseconds(deadline));
    loop.exec();
}

std::optional<QVariant> property(const QString& interface, const QString& name) {
    const std::optional<QDBusMessage> reply =
        call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {interface, name});
    if (!reply || reply->arguments().isEmpty()) return std::nullopt;
    const QVariant value = reply->arguments().first();
    if (value.userType() != qMetaTypeId<QDBusVariant>()) return std::nullopt;
    return qvariant_cast<QDBusVariant>(value).variant();
}

Response request(const QString& interface, const QString& method, const QVariantList& arguments, QVariantMap options,
                 std::optional<std::chrono::milliseconds> deadline, const QString& session,
                 const Patience* patience) {
    if (!canAsk()) return {};
    const QString token = newToken();
    options.insert(QStringLiteral("handle_token"), token);
    ResponseWait wait;
    // Listening before the call: the Response may come before the call's own reply.
    QStringList requests{handlePath(QStringLiteral("request"), token)};
    const auto listen = [&wait](const QString& path) {
        bus().connect(kService, path, kRequest, QStringLiteral("Response"), &wait, SLOT(response(uint,QVariantMap)));
    };
    listen(requests.front());
    if (!session.isEmpty())
        bus().connect(kService, session, kSession, QStringLiteral("Closed"), &wait, SLOT(closed(QVariantMap)));

    const QDBusServiceWatcher gone(kService, bus(), QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&gone, &QDBusServiceWatcher::serviceUnregistered, &wait.loop, &QEventLoop::quit);
    QTimer late;
    late.setSingleShot(true);
    QObject::connect(&late, &QTimer::timeout, &wait.loop, &QEventLoop::quit);
    if (deadline) late.start(milliseconds(*deadline));
    QTimer overdue, giveUp;
    if (!deadline && patience) {
        overdue.setSingleShot(true);
        QObject::connect(&overdue, &QTimer::timeout, &wait, [patience] { patience->overdue(); });
        overdue.start(milliseconds(kOverdue));
        QObject::connect(&giveUp, &QTimer::timeout, &wait.loop, [&] {
            if (patience->abandoned()) wait.loop.quit();
        });
        giveUp.start(100);
    }

    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    message.setArguments(QVariantList(arguments) << options);
    const QDBusPendingCall pending = bus().asyncCall(message, milliseconds(kStepDeadline));
    const QDBusPendingCallWatcher watcher(pending);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &wait, [&] {
        const QDBusMessage reply = pending.reply();
        noteSilence(reply);
        const QVariantList values = reply.arguments();
        if (reply.type() != QDBusMessage::ReplyMessage || values.isEmpty() ||
            values.first().userType() != qMetaTypeId<QDBusObjectPath>()) {
            wait.loop.quit();
            return;
        }
        // A portal older than the handle_token answers on a path of its own.
        const QString handle = qvariant_cast<QDBusObjectPath>(values.first()).path();
        if (!requests.contains(handle)) {
            requests << handle;
            listen(handle);
        }
    });
    wait.loop.exec();

    for (const QString& path : requests) {
        bus().disconnect(kService, path, kRequest, QStringLiteral("Response"), &wait, SLOT(response(uint,QVariantMap)));
        // The portal would go on with a request that nobody waits for any more.
        if (!wait.code) {
            const QDBusMessage close = QDBusMessage::createMethodCall(kService, path, kRequest, QStringLiteral("Close"));
            bus().call(close, QDBus::NoBlock);
        }
    }
    if (!session.isEmpty())
        bus().disconnect(kService, session, kSession, QStringLiteral("Closed"), &wait, SLOT(closed(QVariantMap)));

    Response answer;
    if (!wait.code) return answer;
    answer.outcome = *wait.code == 0   ? Response::Outcome::Granted
                     : *wait.code == 1 ? Response::Outcome::Cancelled
                                       : Response::Outcome::Refused;
    answer.results = wait.results;
    return answer;
}

}  // namespace wayland::portal

#include "portal_request.moc"
