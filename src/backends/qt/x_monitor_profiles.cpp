/*
 * Converts a colour read at a screen point to sRGB through the ICC profile of the monitor there.
 * It keeps an X connection of its own, whose events only mark the cached monitor list stale. The
 * next toSrgb goes through transformAt, which calls reload when the list is stale: that reads the
 * root window's profile, then each monitor's area and its outputs' profiles. Profiles are shared
 * between the old list and the new one, so an unchanged one is not parsed again.
 */
#include "backends/qt/x_monitor_profiles.h"

#include <xcb/randr.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "backends/qt/xcb_screen.h"
#include "platform/icc_header.h"

namespace desktop {

namespace {

// A property is read up to one word past the largest profile taken, so a larger one is told
// as such and never read whole.
constexpr uint32_t kWordsRead = platform::kLargestColourProfile / 4 + 1;

// The iterator's rem counts the screens left, so a number past the last screen gives null instead
// of a stray pointer.
const xcb_screen_t* screenNumbered(xcb_connection_t* c, int n) {
    auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; it.rem && i < n; ++i) xcb_screen_next(&it);
    return it.rem ? it.data : nullptr;
}

std::vector<uint8_t> bytesOf(const uint8_t* data, int length) {
    return length > 0 ? std::vector<uint8_t>(data, data + length) : std::vector<uint8_t>{};
}

}  // namespace

// An early return leaves the object without a connection or a root window; transformAt then has no
// transform to give.
XMonitorProfiles::XMonitorProfiles(const XcbScreen* deep) : deep_(deep) {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even when it fails, and that too has to be given back with
    // xcb_disconnect.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    c_.reset(c);
    const xcb_screen_t* screen = screenNumbered(c, screenNumber);
    if (!screen) return;
    root_ = screen->root;
    // Screen 0 has the bare name and screen 1 has _ICC_PROFILE_1; the outputs carry the bare name
    // whatever the screen.
    const std::string rootName = screenNumber == 0 ? "_ICC_PROFILE" : "_ICC_PROFILE_" + std::to_string(screenNumber);
    const auto atoms = internAtoms(c, {rootName.c_str(), "_ICC_PROFILE"});
    rootAtom_ = atoms[0];
    outputAtom_ = atoms[1];
    // The mask is this connection's own: Qt's selection on the root is left as it is.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Events are selected before any profile is read, so a change made after a read is still
    // announced.
    xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (randr && randr->present) {
        Reply<xcb_randr_query_version_reply_t> version(
            xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
        // 1.3 brought the request for the current screen resources that reload uses, 1.5 the
        // monitors. A server at 1.4 thus gets events but is read CRTC by CRTC.
        if (version && (version->major_version > 1 || version->minor_version >= 3)) {
            randrEvents_ = randr->first_event;
            randrMonitors_ = version->major_version > 1 || version->minor_version >= 5;
            xcb_randr_select_input(c, root_,
                                   XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                       XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE | XCB_RANDR_NOTIFY_MASK_OUTPUT_PROPERTY);
        }
    }
    xcb_flush(c);
    // Qt's event loop watches only its own connection, so this one's socket needs a notifier to be
    // read.
    events_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(events_.get(), &QSocketNotifier::activated, [this] { takeEvents(); });
}

XMonitorProfiles::~XMonitorProfiles() = default;

// Empties the queue and at most sets stale_; a burst of events costs a single reload, at the next
// lookup.
void XMonitorProfiles::takeEvents() {
    // A connection the server closed would wake the event loop for ever.
    if (xcb_connection_has_error(c_.get())) {
        if (events_) events_->setEnabled(false);
        return;
    }
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_.get())) {
        // The top bit marks an event sent by another client with SendEvent; without it the type
        // compares equal either way.
        const uint8_t type = e->response_type & 0x7F;
        if (type == XCB_PROPERTY_NOTIFY) {
            if (reinterpret_cast<xcb_property_notify_event_t*>(e)->atom == rootAtom_) stale_ = true;
        } else if (randrEvents_ >= 0 && type == randrEvents_ + XCB_RANDR_SCREEN_CHANGE_NOTIFY) {
            stale_ = true;
        } else if (randrEvents_ >= 0 && type == randrEvents_ + XCB_RANDR_NOTIFY) {
            const auto* n = reinterpret_cast<xcb_randr_notify_event_t*>(e);
            // The atom is valid only for the output property subcode, so that is tested first;
            // CRTC and output changes always count.
            if (n->subCode != XCB_RANDR_NOTIFY_OUTPUT_PROPERTY || n->u.op.atom == outputAtom_) stale_ = true;
        }
        std::free(e);
    }
}

// The length is asked in 4-byte words. A missing property or a failed request clears present; one
// that is not in 8-bit units leaves it set, with no bytes.
std::vector<uint8_t> XMonitorProfiles::property(xcb_window_t window, xcb_atom_t atom, bool& present) {
    Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c_.get(), xcb_get_property(c_.get(), 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, kWordsRead), nullptr));
    present = r && r->type != XCB_NONE;
    if (!present || r->format != 8) return {};
    return bytesOf(static_cast<const uint8_t*>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
}

// The same contract as property, for a RandR output; the last two zeros neither delete the
// property nor ask for its pending value.
std::vector<uint8_t> XMonitorProfiles::outputProperty(uint32_t output, bool& present) {
    Reply<xcb_randr_get_output_property_reply_t> r(xcb_randr_get_output_property_reply(
        c_.get(),
        xcb_randr_get_output_property(c_.get(), output, outputAtom_, XCB_GET_PROPERTY_TYPE_ANY, 0, kWordsRead, 0, 0),
        nullptr));
    present = r && r->type != XCB_NONE;
    if (!present || r->format != 8) return {};
    return bytesOf(xcb_randr_get_output_property_data(r.get()), xcb_randr_get_output_property_data_length(r.get()));
}

// Looks for a match in rootProfile_ and monitors_, which during a reload still hold the previous
// results. The owner is compared too, so equal bytes on two outputs make two profiles.
std::shared_ptr<const XMonitorProfiles::Profile> XMonitorProfiles::profileOf(std::string owner,
                                                                             std::vector<uint8_t> bytes,
                                                                             bool present) {
    if (!present) return nullptr;
    // The same profile as before keeps its transform, and a bad one is told only once.
    const auto same = [&](const std::shared_ptr<const Profile>& p) {
        return p && p->owner == owner && p->bytes == bytes;
    };
    if (same(rootProfile_)) return rootProfile_;
    for (const Monitor& m : monitors_)
        if (same(m.profile)) return m.profile;
    std::string why;
    std::shared_ptr<const IccToSrgb> transform = IccToSrgb::make(bytes, why);
    if (!transform)
        std::fprintf(stderr, "lentix: the colour profile of %s is not used, as %s\n", owner.c_str(), why.c_str());
    // A profile that could not be used is kept with a null transform, so that the next reload
    // finds it here.
    return std::make_shared<const Profile>(Profile{std::move(owner), std::move(bytes), std::move(transform)});
}

// The first output that has the property decides, and the later ones are not asked. The output's
// name serves only as the owner; its number stands in when the server gives no information.
std::shared_ptr<const XMonitorProfiles::Profile> XMonitorProfiles::profileOfOutputs(
    std::span<const xcb_randr_output_t> outputs, xcb_timestamp_t config, const std::shared_ptr<const Profile>& root) {
    xcb_connection_t* c = c_.get();
    for (const xcb_randr_output_t output : outputs) {
        bool present = false;
        std::vector<uint8_t> bytes = outputProperty(output, present);
        if (!present) continue;
        Reply<xcb_randr_get_output_info_reply_t> info(
            xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, output, config), nullptr));
        const std::string name =
            info ? std::string(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
                               static_cast<size_t>(xcb_randr_get_output_info_name_length(info.get())))
                 : std::to_string(output);
        return profileOf("output " + name, std::move(bytes), true);
    }
    // An output without a profile of its own has the root window's.
    return root;
}

void XMonitorProfiles::reload() {
    // Cleared before the reading starts: a change that arrives meanwhile sets it again, and the
    // next lookup reloads once more.
    stale_ = false;
    bool present = false;
    std::vector<uint8_t> rootBytes = property(root_, rootAtom_, present);
    std::shared_ptr<const Profile> root = profileOf("the root window", std::move(rootBytes), present);
    std::vector<Monitor> monitors;
    xcb_connection_t* c = c_.get();
    // Without a usable RandR the monitor list stays empty, and the root window's profile serves
    // every point.
    Reply<xcb_randr_get_screen_resources_current_reply_t> res(
        randrEvents_ < 0 ? nullptr
                         : xcb_randr_get_screen_resources_current_reply(
                               c, xcb_randr_get_screen_resources_current(c, root_), nullptr));
    if (res && randrMonitors_) {
        // RandR 1.5's monitors are what the desktop calls its monitors, each with its outputs.
        Reply<xcb_randr_get_monitors_reply_t> list(
            xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root_, 1), nullptr));
        // A failed reply gives an empty iterator, so the loop does not run and the root profile is
        // used.
        for (auto it = list ? xcb_randr_get_monitors_monitors_iterator(list.get()) : xcb_randr_monitor_info_iterator_t{};
             list && it.rem; xcb_randr_monitor_info_next(&it)) {
            const xcb_randr_monitor_info_t* m = it.data;
            const std::span<const xcb_randr_output_t> outputs(xcb_randr_monitor_info_outputs(m),
                                                              static_cast<size_t>(xcb_randr_monitor_info_outputs_length(m)));
            monitors.push_back({{m->x, m->y, m->width, m->height}, profileOfOutputs(outputs, res->config_timestamp, root)});
        }
    } else if (res) {
        const xcb_randr_crtc_t* crtcs = xcb_randr_get_screen_resources_current_crtcs(res.get());
        for (int i = 0; i < xcb_randr_get_screen_resources_current_crtcs_length(res.get()); ++i) {
            Reply<xcb_randr_get_crtc_info_reply_t> crtc(xcb_randr_get_crtc_info_reply(
                c, xcb_randr_get_crtc_info(c, crtcs[i], res->config_timestamp), nullptr));
            // A CRTC without a mode drives no picture and has no area to match a point against.
            if (!crtc || crtc->mode == XCB_NONE || crtc->width == 0 || crtc->height == 0) continue;
            const std::span<const xcb_randr_output_t> outputs(xcb_randr_get_crtc_info_outputs(crtc.get()),
                                                              static_cast<size_t>(xcb_randr_get_crtc_info_outputs_length(crtc.get())));
            monitors.push_back(
                {{crtc->x, crtc->y, crtc->width, crtc->height}, profileOfOutputs(outputs, res->config_timestamp, root)});
        }
    }
    // Replaced only now, as profileOf searched the old lists while the new one was built.
    monitors_ = std::move(monitors);
    rootProfile_ = std::move(root);
    // Events that came with the answers wait in the connection's queue, which the socket no
    // longer announces.
    takeEvents();
}

// The pointer belongs to a profile held in monitors_ or rootProfile_, so it is good only until the
// next reload. Where areas overlap, as with mirrored monitors, the first in the list wins; a point
// outside them all gets the root profile.
const IccToSrgb* XMonitorProfiles::transformAt(forms::Point p) {
    if (!c_ || root_ == XCB_NONE) return nullptr;
    if (stale_) reload();
    for (const Monitor& m : monitors_)
        if (m.area.contains(p)) return m.profile ? m.profile->transform.get() : nullptr;
    return rootProfile_ ? rootProfile_->transform.get() : nullptr;
}

std::optional<platform::SrgbColour> XMonitorProfiles::toSrgb(forms::Point p, forms::Colour read) {
    const IccToSrgb* transform = transformAt(p);
    if (!transform) return std::nullopt;
    // The deep pixel is preferred when there is one; otherwise the colour passed in is widened.
    if (deep_)
        if (const auto deep = deep_->deepPixel(p)) return transform->convert((*deep)[0], (*deep)[1], (*deep)[2]);
    // Multiplying by 257 repeats the byte in both halves: 0x80 becomes 0x8080, and 255 becomes
    // 65535, so full white stays full.
    const auto wide = [](uint32_t v) { return static_cast<uint16_t>(v * 257); };
    return transform->convert(wide(forms::redOf(read)), wide(forms::greenOf(read)), wide(forms::blueOf(read)));
}

}  // namespace desktop
