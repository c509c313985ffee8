#include "backends/wayland/portal_screencast.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include "backends/wayland/pipewire_capture.h"
#include "backends/wayland/portal_request.h"
#include "backends/wayland/screenshot_pick.h"
#include "backends/wayland/stream_layout.h"
#include "backends/wayland/wayland_settings.h"

namespace wayland {

namespace {

using portal::Response;

const QString kScreenCast = QStringLiteral("org.freedesktop.portal.ScreenCast");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");

constexpr uint kMonitorSources = 1;
constexpr uint kCursorAsMetadata = 4;
constexpr uint kPersistUntilRevoked = 2;
// More monitors than anyone has: what the portal says beyond them is not read.
constexpr size_t kMostStreams = 16;

// The consent the portal gave at the last start, beside the program's other settings.
const std::string kTokenValue = "ScreenCastToken";

constexpr char kDeclined[] = "Lentix cannot show the screen: sharing it was declined.";
constexpr char kRefused[] = "Lentix cannot show the screen: the desktop refused to share it.";
constexpr char kForgotten[] =
    "Lentix cannot show the screen: the desktop no longer accepts the permission to share it that was given "
    "before.";
constexpr char kNoAnswer[] = "Lentix cannot show the screen: the desktop's screen sharing did not answer.";
constexpr char kNoMonitor[] = "Lentix cannot show the screen: no monitor was shared.";
constexpr char kFirstMonitorOnly[] =
    "Lentix shows only the first of the shared monitors: the desktop does not say where they lie, "
    "and Lentix cannot tell them apart by their sizes. Elsewhere the view stays black.";
constexpr char kAskAgain[] = " Choose \"Share the Screen Again\" in the menu to try again.";
constexpr char kPickInstead[] =
    " Meanwhile, \"Pick a Colour with the Desktop...\" in the menu picks one colour from the screen.";

std::string storedToken(platform::SettingsStore& settings) { return readSetting(settings, kTokenValue); }

void storeToken(platform::SettingsStore& settings, const std::string& token) { writeSetting(settings, kTokenValue, token); }

// The portal's new token; none when it gave none or something that is no token.
std::string tokenOf(const QVariantMap& results) {
    constexpr qsizetype kLongest = 1024;
    const QVariant token = results.value(QStringLiteral("restore_token"));
    if (token.userType() != QMetaType::QString || token.toString().size() > kLongest) return {};
    return token.toString().toStdString();
}

std::optional<std::pair<int32_t, int32_t>> pairOf(const QVariant& value) {
    if (value.userType() != qMetaTypeId<QDBusArgument>()) return std::nullopt;
    const QDBusArgument arg = qvariant_cast<QDBusArgument>(value);
    if (arg.currentSignature() != QLatin1String("(ii)")) return std::nullopt;
    int32_t a = 0, b = 0;
    arg.beginStructure();
    arg >> a >> b;
    arg.endStructure();
    return std::pair{a, b};
}

// The streams of Start's results: a(ua{sv}), the node and the monitor's position and size,
// each optional.
std::vector<ToldStream> streamsOf(const QVariantMap& results) {
    std::vector<ToldStream> places;
    const QVariant streams = results.value(QStringLiteral("streams"));
    if (streams.userType() != qMetaTypeId<QDBusArgument>()) return places;
    const QDBusArgument arg = qvariant_cast<QDBusArgument>(streams);
    if (arg.currentSignature() != QLatin1String("a(ua{sv})")) return places;
    arg.beginArray();
    while (!arg.atEnd() && places.size() < kMostStreams) {
        ToldStream place;
        QVariantMap properties;
        arg.beginStructure();
        arg >> place.node >> properties;
        arg.endStructure();
        if (const auto at = pairOf(properties.value(QStringLiteral("position"))))
            if (forms::withinReach({at->first, at->second})) place.position = forms::Point{at->first, at->second};
        const auto size = pairOf(properties.value(QStringLiteral("size")));
        if (size && size->first > 0 && size->second > 0 && size->first <= 1 << 15 && size->second <= 1 << 15) {
            place.width = size->first;
            place.height = size->second;
        }
        places.push_back(place);
    }
    arg.endArray();
    return places;
}

QString sessionPathOf(const QVariantMap& results, const QString& token) {
    // A string by the portal's documentation; some portals send an object path.
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    if (handle.userType() == qMetaTypeId<QDBusObjectPath>()) return qvariant_cast<QDBusObjectPath>(handle).path();
    if (handle.userType() == QMetaType::QString && !handle.toString().isEmpty()) return handle.toString();
    return portal::handlePath(QStringLiteral("session"), token);
}

// One screen cast session of the portal: closed when the program lets it go, and the
// capture ended when the portal closes it (the user stopped sharing).
class Session : public QObject {
    Q_OBJECT

public:
    explicit Session(QString path) : path_(std::move(path)) {
        QDBusConnection::sessionBus().connect(portal::kService, path_, kSession, QStringLiteral("Closed"), this,
                                              SLOT(closed(QVariantMap)));
    }
    ~Session() override {
        QDBusConnection::sessionBus().disconnect(portal::kService, path_, kSession, QStringLiteral("Closed"), this,
                                                 SLOT(closed(QVariantMap)));
        if (!closed_)
            QDBusConnection::sessionBus().call(
                QDBusMessage::createMethodCall(portal::kService, path_, kSession, QStringLiteral("Close")), QDBus::NoBlock);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const QString& path() const { return path_; }
    QVariant handle() const { return QVariant::fromValue(QDBusObjectPath(path_)); }
    bool isClosed() const { return closed_; }
    void endOnClose(PipeWireCapture* capture) {
        capture_ = capture;
        if (closed_) capture_->end();
    }

public slots:
    void closed(const QVariantMap&) {
        closed_ = true;
        if (capture_) capture_->end();
    }

private:
    QString path_;
    bool closed_ = false;
    PipeWireCapture* capture_ = nullptr;
};

class ScreenCastCapture final : public Capture {
public:
    ScreenCastCapture(std::unique_ptr<Session> session, std::unique_ptr<PipeWireCapture> streams)
        : session_(std::move(session)), streams_(std::move(streams)) {
        session_->endOnClose(streams_.get());
    }

    bool copy(const forms::Rect& from, forms::Image& into) override { return streams_->copy(from, into); }
    std::vector<forms::Rect> monitors() override { return streams_->monitors(); }
    std::optional<forms::Point> pointer() override { return streams_->pointer(); }
    std::vector<forms::Rect> withoutPicture() override { return streams_->withoutPicture(); }
    bool takeNewPicture() override { return streams_->takeNewPicture(); }

private:
    // The streams go before the session closes.
    std::unique_ptr<Session> session_;
    std::unique_ptr<PipeWireCapture> streams_;
};

// Why the portal said no at SelectSources or Start; a consent from before that it no longer
// takes is forgotten.
std::string refusal(const Response& answer, platform::SettingsStore& settings, bool passedToken) {
    if (answer.outcome == Response::Outcome::NoAnswer) return kNoAnswer;
    if (passedToken) storeToken(settings, {});
    return answer.outcome == Response::Outcome::Cancelled ? kDeclined : passedToken ? kForgotten : kRefused;
}

// The PipeWire socket of the session; -1 when the portal gives none.
int pipeWireSocket(const Session& session) {
    const std::optional<QDBusMessage> reply =
        portal::call(kScreenCast, QStringLiteral("OpenPipeWireRemote"), {session.handle(), QVariantMap{}});
    if (!reply || reply->arguments().isEmpty()) return -1;
    const QVariant fd = reply->arguments().first();
    if (fd.userType() != qMetaTypeId<QDBusUnixFileDescriptor>()) return -1;
    const QDBusUnixFileDescriptor socket = qvariant_cast<QDBusUnixFileDescriptor>(fd);
    // The message's descriptor closes with it; PipeWire takes a copy of its own.
    return socket.isValid() ? fcntl(socket.fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1;
}

}  // namespace

bool screenCastOffered() {
    if (!portal::property(kScreenCast, QStringLiteral("version"))) return false;
    const std::optional<QVariant> types = portal::property(kScreenCast, QStringLiteral("AvailableSourceTypes"));
    return types && (types->toUInt() & kMonitorSources);
}

namespace {

std::unique_ptr<Capture> tryScreenCast(platform::SettingsStore& settings, const std::vector<forms::Rect>& monitors,
                                       const Patience& patience, std::string& why) {
    const std::string token = storedToken(settings);
    const std::optional<QVariant> cursorModes = portal::property(kScreenCast, QStringLiteral("AvailableCursorModes"));

    const QString sessionToken = portal::newToken();
    const Response created = portal::request(kScreenCast, QStringLiteral("CreateSession"), {},
                                             {{QStringLiteral("session_handle_token"), sessionToken}}, portal::kStepDeadline);
    if (created.outcome != Response::Outcome::Granted) {
        why = created.outcome == Response::Outcome::NoAnswer ? kNoAnswer : kRefused;
        return nullptr;
    }
    auto session = std::make_unique<Session>(sessionPathOf(created.results, sessionToken));

    QVariantMap sources{{QStringLiteral("types"), kMonitorSources},
                        {QStringLiteral("multiple"), true},
                        {QStringLiteral("persist_mode"), kPersistUntilRevoked}};
    if (cursorModes && (cursorModes->toUInt() & kCursorAsMetadata))
        sources.insert(QStringLiteral("cursor_mode"), kCursorAsMetadata);
    if (!token.empty()) sources.insert(QStringLiteral("restore_token"), QString::fromStdString(token));
    const Response selected = portal::request(kScreenCast, QStringLiteral("SelectSources"), {session->handle()},
                                              sources, portal::kStepDeadline, session->path());
    if (selected.outcome != Response::Outcome::Granted) {
        why = refusal(selected, settings, !token.empty());
        return nullptr;
    }
    // The user's dialog: as long as the user takes.
    const Response started = portal::request(kScreenCast, QStringLiteral("Start"), {session->handle(), QString()}, {},
                                             std::nullopt, session->path(), &patience);
    if (started.outcome != Response::Outcome::Granted) {
        why = refusal(started, settings, !token.empty());
        return nullptr;
    }
    // A token serves one start; the portal gives the next one.
    storeToken(settings, tokenOf(started.results));
    const std::vector<ToldStream> told = streamsOf(started.results);
    if (told.empty()) {
        why = kNoMonitor;
        return nullptr;
    }
    const StreamLayout layout = layOutStreams(told, monitors);

    const int fd = pipeWireSocket(*session);
    if (fd < 0) {
        why = kNoAnswer;
        return nullptr;
    }
    std::unique_ptr<PipeWireCapture> streams = PipeWireCapture::open(fd, layout.places, why);
    if (!streams) return nullptr;
    // The first frames are on their way once the streams run; a stream that fails to start
    // is told now rather than as a sharing that stopped.
    portal::waitWhile(
        [&] { return !session->isClosed() && streams->progress() == PipeWireCapture::Progress::Starting; },
        portal::kStepDeadline);
    if (session->isClosed() || streams->progress() == PipeWireCapture::Progress::Ended) {
        why = kStreamFailed;
        return nullptr;
    }
    if (layout.firstOnly) why = kFirstMonitorOnly;
    return std::make_unique<ScreenCastCapture>(std::move(session), std::move(streams));
}

}  // namespace

std::unique_ptr<Capture> startScreenCast(platform::SettingsStore& settings, const std::vector<forms::Rect>& monitors,
                                         const Patience& patience, std::string& why) {
    std::unique_ptr<Capture> capture = tryScreenCast(settings, monitors, patience, why);
    if (capture) return capture;
    // What the user can do about it.
    why += kAskAgain;
    if (pickColorOffered()) why += kPickInstead;
    return nullptr;
}

}  // namespace wayland

#include "portal_screencast.moc"
