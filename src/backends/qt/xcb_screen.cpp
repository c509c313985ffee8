// Implements: [x] pointer  [x] pixel  [x] clipped rectangle copy  [x] root size changes
//             [x] monitors
#include "backends/qt/xcb_screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

forms::Rect toRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// X11: get-image answers BadMatch when any pixel of the rectangle lies outside the root, so
// every request is clipped first; the error, should the root shrink meanwhile, is taken
// here and never reaches Qt's error log.
Reply<xcb_get_image_reply_t> getImage(xcb_connection_t* c, xcb_window_t root, const forms::Rect& r) {
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(r.x), static_cast<int16_t>(r.y),
                      static_cast<uint16_t>(r.w), static_cast<uint16_t>(r.h), ~0u),
        &error));
    std::free(error);
    return reply;
}

}  // namespace

XcbScreen::XcbScreen(xcb_connection_t* connection, forms::TwipsPerPixel tpp) : c_(connection), tpp_(tpp) {
    const xcb_screen_t* screen = defaultScreen(c_);
    root_ = screen->root;
    rootRect_ = {0, 0, screen->width_in_pixels, screen->height_in_pixels};
    format_ = ZPixmapFormat::ofRoot(xcb_get_setup(c_), screen);
}

void XcbScreen::refreshRoot() {
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, root_), nullptr));
    if (g) rootRect_ = {0, 0, g->width, g->height};
}

std::vector<forms::Rect> XcbScreen::monitors() {
    // Qt follows the monitors through RandR already; with scaling off, its screen
    // geometries are device pixels.
    std::vector<forms::Rect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(toRect(primary->geometry()));
    for (const QScreen* s : QGuiApplication::screens())
        if (s != primary) areas.push_back(toRect(s->geometry()));
    // Between the last monitor going and Qt's placeholder screen coming, the root remains.
    if (areas.empty()) areas.push_back(rootRect_);
    return areas;
}

forms::Point XcbScreen::cursorPos() {
    Reply<xcb_query_pointer_reply_t> r(xcb_query_pointer_reply(c_, xcb_query_pointer(c_, root_), nullptr));
    return r ? forms::Point{r->root_x, r->root_y} : forms::Point{};
}

std::optional<forms::Colour> XcbScreen::pixel(forms::Point p) {
    if (!format_.readable() || !rootRect_.contains(p)) return std::nullopt;
    const auto reply = getImage(c_, root_, {p.x, p.y, 1, 1});
    if (!reply || xcb_get_image_data_length(reply.get()) < static_cast<int>(format_.rowBytes(1))) return std::nullopt;
    uint32_t px = 0;
    format_.convertRow(xcb_get_image_data(reply.get()), &px, 1);
    return forms::fromPixel(px);
}

void XcbScreen::copy(const forms::Rect& from, forms::Image& into) {
    into.resize(std::max(0, from.w), std::max(0, from.h));
    const forms::Rect on = from.intersected(rootRect_);
    const bool whole = on == from && format_.readable();
    if (!whole) into.fill(0);
    if (on.empty() || !format_.readable()) return;

    const auto reply = getImage(c_, root_, on);
    const uint32_t stride = format_.rowBytes(on.w);
    if (!reply || xcb_get_image_data_length(reply.get()) < static_cast<int>(stride * on.h)) {
        if (whole) into.fill(0);
        return;
    }
    const uint8_t* data = xcb_get_image_data(reply.get());
    for (int32_t y = 0; y < on.h; ++y)
        format_.convertRow(data + static_cast<size_t>(y) * stride, into.row(on.y - from.y + y) + (on.x - from.x), on.w);
}

}  // namespace desktop
