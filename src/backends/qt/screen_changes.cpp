// Implements: [x] XI2 raw and root motion  [x] DAMAGE delta rectangles on the root
#include "backends/qt/screen_changes.h"

#include <xcb/damage.h>
#include <xcb/xinput.h>

#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

bool isXWayland(xcb_connection_t* c) {
    constexpr char kName[] = "XWAYLAND";
    Reply<xcb_query_extension_reply_t> r(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr));
    return r && r->present;
}

// XInput 2.1 delivers raw events to the root even while another client grabs the pointer;
// 2.0 only to the grabbing client.
bool selectMotion(xcb_connection_t* c, xcb_window_t root) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_input_id);
    if (!ext || !ext->present) return false;
    Reply<xcb_input_xi_query_version_reply_t> v(
        xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr));
    if (!v || v->major_version < 2 || (v->major_version == 2 && v->minor_version < 1)) return false;
    struct {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_MOTION};
    Reply<xcb_generic_error_t> error(xcb_request_check(c, xcb_input_xi_select_events_checked(c, root, 1, &mask.head)));
    return !error;
}

}  // namespace

ScreenChanges::ScreenChanges(xcb_connection_t* c, xcb_window_t root) : c_(c) {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
    if (!damage || !damage->present || isXWayland(c_)) return;
    Reply<xcb_damage_query_version_reply_t> v(
        xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
    if (!v || !selectMotion(c_, root)) return;
    // Delta rectangles: a rectangle is told once until the damage is forgotten, so a
    // playing video sends a few events between two reads, not one for each frame.
    damage_ = xcb_generate_id(c_);
    xcb_damage_create(c_, damage_, root, XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES);
    inputOpcode_ = xcb_get_extension_data(c_, &xcb_input_id)->major_opcode;
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    told_ = true;
}

ScreenChanges::~ScreenChanges() {
    if (damage_) xcb_damage_destroy(c_, damage_);
}

bool ScreenChanges::take(const std::function<void(const forms::Rect&)>& damaged) {
    bool moved = false;
    while (Reply<xcb_generic_event_t> e{xcb_poll_for_event(c_)}) {
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_GE_GENERIC) {
            const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(e.get());
            moved = moved || ge->extension == inputOpcode_;
        } else if (told_ && type == damageEvent_) {
            const auto* d = reinterpret_cast<const xcb_damage_notify_event_t*>(e.get());
            damaged({d->area.x, d->area.y, d->area.width, d->area.height});
        }
    }
    return moved;
}

void ScreenChanges::forgetDamage() {
    if (damage_) xcb_damage_subtract(c_, damage_, XCB_NONE, XCB_NONE);
}

}  // namespace desktop
