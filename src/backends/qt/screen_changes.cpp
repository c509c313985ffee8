// Implements: [x] DAMAGE delta rectangles on the root
#include "backends/qt/screen_changes.h"

#include <xcb/damage.h>

#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

bool isXWayland(xcb_connection_t* c) {
    constexpr char kName[] = "XWAYLAND";
    Reply<xcb_query_extension_reply_t> r(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr));
    return r && r->present;
}

}  // namespace

ScreenChanges::ScreenChanges(xcb_connection_t* c, xcb_window_t root) : c_(c) {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
    if (!damage || !damage->present || isXWayland(c_)) return;
    Reply<xcb_damage_query_version_reply_t> v(
        xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
    if (!v) return;
    // Delta rectangles: a rectangle is told once until the damage is forgotten, so a
    // playing video sends a few events between two reads, not one for each frame. A new
    // damage is told once as the whole screen.
    damage_ = xcb_generate_id(c_);
    xcb_damage_create(c_, damage_, root, XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES);
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
}

ScreenChanges::~ScreenChanges() {
    if (damage_) xcb_damage_destroy(c_, damage_);
}

void ScreenChanges::take(const std::function<void(const forms::Rect&)>& damaged) {
    while (Reply<xcb_generic_event_t> e{xcb_poll_for_event(c_)}) {
        if ((e->response_type & 0x7f) != damageEvent_) continue;
        const auto* d = reinterpret_cast<const xcb_damage_notify_event_t*>(e.get());
        damaged({d->area.x, d->area.y, d->area.width, d->area.height});
    }
}

void ScreenChanges::forgetDamage() {
    if (damage_) xcb_damage_subtract(c_, damage_, XCB_NONE, XCB_NONE);
}

}  // namespace desktop
