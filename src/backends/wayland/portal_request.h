// Talking to the desktop portal (xdg-desktop-portal) on the session bus. Its calls answer at
// once with a Request object whose Response signal brings the result later, often after a
// dialog of the user's; the program waits for it in a nested event loop, so that its timers
// keep ticking.
#pragma once

#include <QDBusMessage>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <optional>

#include "backends/wayland/capture.h"

namespace wayland::portal {

inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

// How long a step that needs no answer from the user may take.
inline constexpr std::chrono::milliseconds kStepDeadline{5000};
// How long the user's answer may take before the wait is told overdue.
inline constexpr std::chrono::milliseconds kOverdue{60000};

struct Response {
    enum class Outcome { Granted, Cancelled, Refused, NoAnswer };
    Outcome outcome = Outcome::NoAnswer;
    QVariantMap results;
};

// A property of one of the portal's interfaces; nothing when the portal is not there or
// does not answer in time.
std::optional<QVariant> property(const QString& interface, const QString& name);

// Calls `method` of `interface` with `arguments` followed by `options` (to which the request's
// handle_token is added) and waits for the Response: up to `deadline`, or as long as the user
// takes when there is none, told to `patience` (if any) after kOverdue. The wait ends early,
// without an answer, when the portal leaves the bus, when the session at the object path
// `session` (if any) is closed, or when `patience` gives up.
Response request(const QString& interface, const QString& method, const QVariantList& arguments, QVariantMap options,
                 std::optional<std::chrono::milliseconds> deadline, const QString& session = {},
                 const Patience* patience = nullptr);

// Calls a method that answers directly, within the step deadline; nothing on an error.
std::optional<QDBusMessage> call(const QString& interface, const QString& method, const QVariantList& arguments);

// Runs the event loop while `pending` says so, up to `deadline`.
void waitWhile(const std::function<bool()>& pending, std::chrono::milliseconds deadline);

// A token for a request or a session that no other of this run's has.
QString newToken();

// The object path the portal gives a request or a session (`kind`) made with `token`.
QString handlePath(const QString& kind, const QString& token);

}  // namespace wayland::portal
