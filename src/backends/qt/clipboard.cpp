#include "backends/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

constexpr std::chrono::milliseconds kHandOverLimit{1000};

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The last moments of the text on the CLIPBOARD, served from a connection of the hand-over's
// own, so that none of the program's events runs while it ends.
class LastServer {
public:
    LastServer(xcb_connection_t* c, xcb_window_t window, const std::string& text)
        : c_(c), window_(window), text_(text), clipboard_(atom(c, "CLIPBOARD")), targets_(atom(c, "TARGETS")),
          utf8_(atom(c, "UTF8_STRING")), plain_(atom(c, "text/plain;charset=utf-8")) {
        xcb_set_selection_owner(c_, window_, clipboard_, XCB_CURRENT_TIME);
    }

    // A request for the text or its targets answered; any other refused.
    void answer(const xcb_selection_request_event_t& q) {
        xcb_atom_t property = q.property == XCB_NONE ? q.target : q.property;  // an old client's way
        if (q.selection != clipboard_) {
            property = XCB_NONE;
        } else if (q.target == targets_) {
            const xcb_atom_t offered[] = {targets_, utf8_, plain_};
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, q.requestor, property, XCB_ATOM_ATOM, 32, 3, offered);
        } else if (q.target == utf8_ || q.target == plain_) {
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, q.requestor, property, q.target, 8,
                                static_cast<uint32_t>(text_.size()), text_.data());
        } else {
            property = XCB_NONE;
        }
        xcb_selection_notify_event_t n{};
        n.response_type = XCB_SELECTION_NOTIFY;
        n.time = q.time;
        n.requestor = q.requestor;
        n.selection = q.selection;
        n.target = q.target;
        n.property = property;
        xcb_send_event(c_, 0, q.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
    }

private:
    xcb_connection_t* c_;
    xcb_window_t window_;
    const std::string& text_;
    xcb_atom_t clipboard_, targets_, utf8_, plain_;
};

}  // namespace

bool QtClipboard::setText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromStdString(text), QClipboard::Clipboard);
    text_ = text;
    // The X server may have handed the selection straight to another client.
    return clipboard->ownsClipboard();
}

void QtClipboard::handOver() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->ownsClipboard()) return;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_atom_t manager = atom(c, "CLIPBOARD_MANAGER");
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, manager), nullptr));
    if (manager != XCB_ATOM_NONE && owner && owner->owner != XCB_NONE) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_window_t window = xcb_generate_id(c);
        xcb_create_window(c, 0, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        LastServer server(c, window, text_);
        xcb_convert_selection(c, window, manager, atom(c, "SAVE_TARGETS"), atom(c, "LENTIX_SAVE_TARGETS"), XCB_CURRENT_TIME);
        xcb_flush(c);
        // The manager's answer ends the wait, whatever it says: one that refuses has nothing
        // more to ask either.
        const auto end = std::chrono::steady_clock::now() + kHandOverLimit;
        bool answered = false;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        while (!answered && !xcb_connection_has_error(c)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            poll(&fd, 1, static_cast<int>(left.count()));
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                const uint8_t type = e->response_type & 0x7F;
                if (type == XCB_SELECTION_REQUEST) server.answer(*reinterpret_cast<xcb_selection_request_event_t*>(e));
                answered = answered || type == XCB_SELECTION_NOTIFY;
                std::free(e);
            }
            xcb_flush(c);
        }
    }
    xcb_disconnect(c);
}

}  // namespace desktop
