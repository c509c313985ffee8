/*
 * Puts a text or a PNG picture on the X11 CLIPBOARD through Qt and, as the program ends, passes it
 * to a clipboard manager. Setting content also records its bytes and target names, and the
 * hand-over serves that record rather than asking Qt for the data. The hand-over opens a second X
 * connection, takes the selection there, asks the manager to save it and answers requests until
 * the manager replies or the time is up.
 */
#include "backends/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backends/qt/xcb_support.h"
#include "backends/qt/png_encoding.h"

namespace desktop {

namespace {

// Bounds the whole wait, not each poll: after 300 ms of requests the next poll waits 700 ms at
// most.
constexpr std::chrono::milliseconds kHandOverLimit{1000};
constexpr const char* kPngType = "image/png";

// Waits for the server's reply, so each name costs a round trip. The 0 has the server create a
// name it does not know yet; a failed reply gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The last moments of what the program put on the CLIPBOARD, served from a connection of the
// hand-over's own, so that none of the program's events runs while it ends.
class LastServer {
public:
    // Takes the selection from Qt's window, so it must run before the manager is asked to save:
    // the manager's requests go to whichever window owns the CLIPBOARD then.
    LastServer(xcb_connection_t* c, xcb_window_t window, const std::vector<std::string>& targets, const std::string& bytes)
        : c_(c), window_(window), bytes_(bytes), clipboard_(atom(c, "CLIPBOARD")), targets_(atom(c, "TARGETS")) {
        for (const std::string& name : targets) offered_.push_back(atom(c, name.c_str()));
        xcb_set_selection_owner(c_, window_, clipboard_, XCB_CURRENT_TIME);
    }

    // A request for the content or its targets answered; any other refused.
    void answer(const xcb_selection_request_event_t& q) {
        xcb_atom_t property = q.property == XCB_NONE ? q.target : q.property;  // an old client's way
        if (q.selection != clipboard_) {
            // A notify whose property is None tells the requestor that it was refused.
            property = XCB_NONE;
        } else if (q.target == targets_) {
            // The list names TARGETS itself too: for a text it holds three atoms, TARGETS and the
            // two text targets. With format 32 the length counts atoms, not bytes.
            std::vector<xcb_atom_t> targets{targets_};
            targets.insert(targets.end(), offered_.begin(), offered_.end());
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, q.requestor, property, XCB_ATOM_ATOM, 32,
                                static_cast<uint32_t>(targets.size()), targets.data());
        } else if (std::find(offered_.begin(), offered_.end(), q.target) != offered_.end()) {
            // One set of bytes serves each offered target, so a target may be added only if its
            // form is the same; both text targets are UTF-8.
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, q.requestor, property, q.target, 8,
                                static_cast<uint32_t>(bytes_.size()), bytes_.data());
        } else {
            property = XCB_NONE;
        }
        // Sent after the property is written, so that the data is there when the requestor reads
        // it. Time, selection and target are echoed for it to match the answer to its request.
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
    // A reference, not a copy: the string must outlive the server and stay unchanged meanwhile.
    const std::string& bytes_;
    xcb_atom_t clipboard_, targets_;
    std::vector<xcb_atom_t> offered_;
};

}  // namespace

bool QtClipboard::setText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromStdString(text), QClipboard::Clipboard);
    targets_ = {"UTF8_STRING", "text/plain;charset=utf-8"};
    bytes_ = text;
    // The X server may have handed the selection straight to another client.
    return clipboard->ownsClipboard();
}

bool QtClipboard::setImage(const forms::Image& image) {
    std::optional<std::string> png = pngOf(image);
    // A picture that cannot be encoded leaves both the clipboard and the recorded content as they
    // were.
    if (!png) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    bytes_ = std::move(*png);
    targets_ = {kPngType};
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kPngType), QByteArray(bytes_.data(), static_cast<qsizetype>(bytes_.size())));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    clipboard->setMimeData(data, QClipboard::Clipboard);
    return clipboard->ownsClipboard();
}

void QtClipboard::handOver() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->ownsClipboard()) return;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // A failed connection is still an object to be released, hence the disconnect before
    // returning.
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
        // Never mapped: it exists to own the selection and to receive the manager's answer.
        xcb_create_window(c, 0, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        LastServer server(c, window, targets_, bytes_);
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
            // The result is not needed: a timeout or an interrupted wait comes round to the checks
            // of the connection and the time left.
            poll(&fd, 1, static_cast<int>(left.count()));
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                // The top bit marks an event sent by another client, as the manager's answer is:
                // SelectionNotify, 31, arrives as 159, and 159 & 0x7F is 31 again.
                const uint8_t type = e->response_type & 0x7F;
                if (type == XCB_SELECTION_REQUEST) server.answer(*reinterpret_cast<xcb_selection_request_event_t*>(e));
                answered = answered || type == XCB_SELECTION_NOTIFY;
                std::free(e);
            }
            // Sends the answers before the next wait; left in the buffer, they would keep the
            // manager and this loop waiting for each other.
            xcb_flush(c);
        }
    }
    xcb_disconnect(c);
}

}  // namespace desktop
