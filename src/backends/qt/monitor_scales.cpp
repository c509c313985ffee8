#include "backends/qt/monitor_scales.h"

#include <QGuiApplication>
#include <QScreen>

#include <string>
#include <utility>
#include <vector>

#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

// The X resource database the desktop set on the first screen's root (xrdb), read anew each
// time so that a change made while the program runs is followed at the next move.
std::string xResources(xcb_connection_t* c) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return {};
    constexpr uint32_t kLongest = 1 << 20;  // 4-byte units: far beyond any real database
    const Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, kLongest), nullptr));
    if (!r || r->type != XCB_ATOM_STRING || r->format != 8) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                       static_cast<size_t>(xcb_get_property_value_length(r.get())));
}

std::vector<forms::Rect> monitorRects(const QList<QScreen*>& screens) {
    std::vector<forms::Rect> monitors;
    for (const QScreen* s : screens) {
        const QRect g = s->geometry();
        monitors.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    return monitors;
}

}  // namespace

MonitorScales::MonitorScales(xcb_connection_t* connection, ScaleSettings settings)
    : c_(connection), settings_(std::move(settings)) {}

int32_t MonitorScales::scaleAt(const forms::Rect& screenRect) const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto monitor = monitorOf(monitorRects(screens), screenRect);
    ScaleSettings settings = settings_;
    settings.xftDpi = xftDpiOf(xResources(c_));
    if (!monitor) return scaleOf(settings, 0, {});
    return scaleOf(settings, *monitor, screens[static_cast<qsizetype>(*monitor)]->name().toStdString());
}

std::optional<forms::Rect> MonitorScales::monitorAt(const forms::Rect& screenRect) const {
    const std::vector<forms::Rect> monitors = monitorRects(QGuiApplication::screens());
    const auto monitor = monitorOf(monitors, screenRect);
    if (!monitor) return std::nullopt;
    return monitors[*monitor];
}

}  // namespace desktop
