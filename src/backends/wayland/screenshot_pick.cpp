#include "backends/wayland/screenshot_pick.h"

#include <QDBusArgument>

#include <cmath>

#include "backends/wayland/portal_request.h"

namespace wayland {

namespace {

const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");

// PickColor came with the interface's second version.
constexpr uint kFirstWithPick = 2;

// A channel of the portal's colour, 0 to 1; nothing for what is no such number.
std::optional<uint32_t> channel(double value) {
    if (!(value >= 0 && value <= 1)) return std::nullopt;
    return static_cast<uint32_t>(std::lround(value * 255));
}

}  // namespace

bool pickColorOffered() {
    const std::optional<QVariant> version = portal::property(kScreenshot, QStringLiteral("version"));
    return version && version->toUInt() >= kFirstWithPick;
}

std::optional<forms::Colour> pickColor() {
    // The user picks: as long as it takes.
    const portal::Response answer =
        portal::request(kScreenshot, QStringLiteral("PickColor"), {QString()}, {}, std::nullopt);
    if (answer.outcome != portal::Response::Outcome::Granted) return std::nullopt;
    const QVariant colour = answer.results.value(QStringLiteral("color"));
    if (colour.userType() != qMetaTypeId<QDBusArgument>()) return std::nullopt;
    const QDBusArgument arg = qvariant_cast<QDBusArgument>(colour);
    if (arg.currentSignature() != QLatin1String("(ddd)")) return std::nullopt;
    double r = 0, g = 0, b = 0;
    arg.beginStructure();
    arg >> r >> g >> b;
    arg.endStructure();
    const auto red = channel(r), green = channel(g), blue = channel(b);
    if (!red || !green || !blue) return std::nullopt;
    return forms::rgb(*red, *green, *blue);
}

}  // namespace wayland
