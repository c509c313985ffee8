#include "backends/wayland/portal_shortcuts.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QList>
#include <QTimer>
#include <QVariantMap>

#include <cctype>

#include "backends/wayland/portal_request.h"

namespace {

// One shortcut of a BindShortcuts call: its id and its description and preferred trigger.
struct ShortcutSpec {
    QString id;
    QVariantMap options;
};

QDBusArgument& operator<<(QDBusArgument& arg, const ShortcutSpec& s) {
    arg.beginStructure();
    arg << s.id << s.options;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, ShortcutSpec& s) {
    arg.beginStructure();
    arg >> s.id >> s.options;
    arg.endStructure();
    return arg;
}

}  // namespace

Q_DECLARE_METATYPE(ShortcutSpec)

namespace wayland {

namespace {

const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kIdPrefix = QStringLiteral("hotkey-");

QDBusConnection bus() { return QDBusConnection::sessionBus(); }

}  // namespace

// Hands the desktop's activations of this run's session on as presses of their hotkey.
class PortalShortcuts::Activations : public QObject {
    Q_OBJECT

public:
    Activations(PortalShortcuts& owner, QString session) : owner_(owner), session_(std::move(session)) {
        bus().connect(portal::kService, portal::kPath, kShortcuts, QStringLiteral("Activated"), this,
                      SLOT(activated(QDBusObjectPath,QString,qulonglong,QVariantMap)));
    }
    ~Activations() override {
        bus().disconnect(portal::kService, portal::kPath, kShortcuts, QStringLiteral("Activated"), this,
                         SLOT(activated(QDBusObjectPath,QString,qulonglong,QVariantMap)));
    }

public slots:
    void activated(const QDBusObjectPath& session, const QString& shortcut, qulonglong, const QVariantMap&) {
        if (session.path() != session_ || !shortcut.startsWith(kIdPrefix)) return;
        bool number = false;
        const int id = shortcut.mid(kIdPrefix.size()).toInt(&number);
        if (number) owner_.pressSoon(id);
    }

private:
    PortalShortcuts& owner_;
    QString session_;
};

bool globalShortcutsOffered() { return portal::property(kShortcuts, QStringLiteral("version")).has_value(); }

QString shortcutTrigger(const platform::KeyCombination& keys) {
    QString trigger;
    if (keys.modifiers & platform::modifier::kCtrl) trigger += QStringLiteral("CTRL+");
    if (keys.modifiers & platform::modifier::kAlt) trigger += QStringLiteral("ALT+");
    if (keys.modifiers & platform::modifier::kShift) trigger += QStringLiteral("SHIFT+");
    if (keys.modifiers & platform::modifier::kSuper) trigger += QStringLiteral("LOGO+");
    // Keys are named by their key symbols, whose letters are the small ones.
    const bool letter = keys.key.size() == 1 && std::isalpha(static_cast<unsigned char>(keys.key[0]));
    return trigger + QString::fromStdString(letter ? std::string(1, static_cast<char>(std::tolower(keys.key[0]))) : keys.key);
}

PortalShortcuts::PortalShortcuts(platform::Hotkeys& x11) : x11_(x11) {
    qDBusRegisterMetaType<ShortcutSpec>();
    qDBusRegisterMetaType<QList<ShortcutSpec>>();
    x11_.onPressed = [this](int id) {
        if (onPressed) onPressed(id);
    };
}

PortalShortcuts::~PortalShortcuts() {
    x11_.onPressed = nullptr;
    closeSession();
}

bool PortalShortcuts::add(int id, const platform::KeyCombination& keys, const std::string& purpose) {
    shortcuts_[id] = {keys, purpose};
    bindSoon();
    return x11_.add(id, keys, purpose);
}

void PortalShortcuts::remove(int id) {
    x11_.remove(id);
    if (shortcuts_.erase(id)) bindSoon();
}

void PortalShortcuts::bindSoon() {
    if (bindQueued_) return;
    bindQueued_ = true;
    QTimer::singleShot(0, &context_, [this] {
        bindQueued_ = false;
        bind();
    });
}

void PortalShortcuts::pressSoon(int id) {
    // Done from the event loop, never inside the bus's callback: what a press does may open a
    // box with an event loop of its own, in which the next activations would arrive.
    if (!presses_.add(id)) return;
    presses_.posted();
    QTimer::singleShot(0, &context_, [this] {
        presses_.run([this](int pressed) {
            if (shortcuts_.count(pressed) && onPressed) onPressed(pressed);
        });
    });
}

void PortalShortcuts::closeSession() {
    activations_.reset();
    if (session_.isEmpty()) return;
    const QDBusMessage close = QDBusMessage::createMethodCall(portal::kService, session_, QStringLiteral("org.freedesktop.portal.Session"),
                                                              QStringLiteral("Close"));
    bus().call(close, QDBus::NoBlock);
    session_.clear();
}

void PortalShortcuts::bind() {
    // A session's shortcuts are bound once: a new set takes a new session.
    closeSession();
    if (shortcuts_.empty()) return;
    const QString token = portal::newToken();
    const portal::Response created = portal::request(kShortcuts, QStringLiteral("CreateSession"), {},
                                                     {{QStringLiteral("session_handle_token"), token}}, portal::kStepDeadline);
    if (created.outcome != portal::Response::Outcome::Granted) return;
    const QString session = created.results.value(QStringLiteral("session_handle"), portal::handlePath(QStringLiteral("session"), token)).toString();

    QList<ShortcutSpec> specs;
    for (const auto& [id, s] : shortcuts_)
        specs.push_back({kIdPrefix + QString::number(id),
                         {{QStringLiteral("description"), QString::fromStdString(s.purpose)},
                          {QStringLiteral("preferred_trigger"), shortcutTrigger(s.keys)}}});
    // Listening before the bind: a desktop may start sending at once.
    session_ = session;
    activations_ = std::make_unique<Activations>(*this, session);
    // The desktop may ask the user which keys to give: as long as that takes.
    const portal::Response bound = portal::request(kShortcuts, QStringLiteral("BindShortcuts"),
                                                   {QVariant::fromValue(QDBusObjectPath(session)), QVariant::fromValue(specs), QString()},
                                                   {}, std::nullopt, session);
    if (bound.outcome != portal::Response::Outcome::Granted) closeSession();
}

}  // namespace wayland

#include "portal_shortcuts.moc"
