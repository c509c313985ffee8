// Implements: [x] XI2 raw and root motion  [x] DAMAGE delta rectangles on the root
#include "backends/qt/screen_changes.h"

#include <sys/uio.h>
#include <xcb/damage.h>
#include <xcb/xcbext.h>

#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

// XInput 2's two requests, written out as its protocol gives them: the library that wraps
// the whole extension would cost the program more memory than everything else here. xcb
// numbers the extension in `global_id` at its first use, as with its own extensions.
xcb_extension_t inputExtension = {"XInputExtension", 0};
constexpr uint8_t kQueryVersion = 47;
constexpr uint8_t kSelectEvents = 46;
constexpr uint16_t kAllMasterDevices = 1;
constexpr uint32_t kMotionBit = 1u << 6;      // XI_Motion
constexpr uint32_t kRawMotionBit = 1u << 17;  // XI_RawMotion

struct QueryVersionRequest {
    uint8_t major = 0, minor = 0;  // xcb fills both in, and the length
    uint16_t length = 0;
    uint16_t wantMajor, wantMinor;
};
struct QueryVersionReply {
    uint8_t type, pad0;
    uint16_t sequence;
    uint32_t length;
    uint16_t major, minor;
    uint8_t pad1[20];
};
struct SelectEventsRequest {
    uint8_t major = 0, minor = 0;
    uint16_t length = 0;
    uint32_t window;
    uint16_t masks = 1, pad0 = 0;
    uint16_t device = kAllMasterDevices;
    uint16_t maskWords = 1;
    uint32_t bits = kMotionBit | kRawMotionBit;
};

unsigned int send(xcb_connection_t* c, uint8_t opcode, void* request, size_t size, bool isVoid) {
    iovec parts[3];
    parts[2] = {request, size};
    const xcb_protocol_request_t info{1, &inputExtension, opcode, static_cast<uint8_t>(isVoid)};
    return xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &info);
}

bool isXWayland(xcb_connection_t* c) {
    constexpr char kName[] = "XWAYLAND";
    Reply<xcb_query_extension_reply_t> r(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr));
    return r && r->present;
}

// XInput 2.1 delivers raw events to the root even while another client grabs the pointer;
// 2.0 only to the grabbing client.
bool selectMotion(xcb_connection_t* c, xcb_window_t root) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &inputExtension);
    if (!ext || !ext->present) return false;
    QueryVersionRequest query{.wantMajor = 2, .wantMinor = 2};
    xcb_generic_error_t* failed = nullptr;
    Reply<QueryVersionReply> v(static_cast<QueryVersionReply*>(
        xcb_wait_for_reply(c, send(c, kQueryVersion, &query, sizeof query, false), &failed)));
    Reply<xcb_generic_error_t> queryError(failed);
    if (!v || v->major < 2 || (v->major == 2 && v->minor < 1)) return false;
    SelectEventsRequest select{.window = root};
    Reply<xcb_generic_error_t> error(
        xcb_request_check(c, xcb_void_cookie_t{send(c, kSelectEvents, &select, sizeof select, true)}));
    return !error;
}

}  // namespace

ScreenChanges::ScreenChanges(xcb_connection_t* c, xcb_window_t root) : c_(c) {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
    if (!damage || !damage->present || isXWayland(c_)) return;
    Reply<xcb_damage_query_version_reply_t> v(
        xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
    if (!v || !selectMotion(c_, root)) return;
    root_ = root;
    watchDamage(true);
    inputOpcode_ = xcb_get_extension_data(c_, &inputExtension)->major_opcode;
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    told_ = true;
}

ScreenChanges::~ScreenChanges() { watchDamage(false); }

void ScreenChanges::watchDamage(bool on) {
    if (on == watching_) return;
    watching_ = on;
    if (!on) {
        xcb_damage_destroy(c_, damage_);
        return;
    }
    // Delta rectangles: a rectangle is told once until the damage is forgotten, so a
    // playing video sends a few events between two reads, not one for each frame. A new
    // damage is told once as the whole screen. The one id serves each new damage, as the
    // server forgets it with the damage destroyed.
    if (!damage_) damage_ = xcb_generate_id(c_);
    xcb_damage_create(c_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES);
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
    if (watching_) xcb_damage_subtract(c_, damage_, XCB_NONE, XCB_NONE);
}

}  // namespace desktop
