#include "backends/qt/clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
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

// True once the manager's answer to the request has come, whatever it says: a manager that
// refuses has nothing more to ask either.
bool answered(xcb_connection_t* c) {
    bool done = false;
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
        done = done || (e->response_type & 0x7F) == XCB_SELECTION_NOTIFY;
        std::free(e);
    }
    return done;
}

}  // namespace

bool QtClipboard::setText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromStdString(text), QClipboard::Clipboard);
    // The X server may have handed the selection straight to another client.
    return clipboard->ownsClipboard();
}

void QtClipboard::handOver() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->ownsClipboard()) return;
    // A connection of its own: Qt's reads its events on another thread, and would take the
    // manager's answer for itself. Qt's own connection answers the manager's requests for
    // the text, as it does while the program runs.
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
        const xcb_window_t asker = xcb_generate_id(c);
        xcb_create_window(c, 0, asker, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_convert_selection(c, asker, manager, atom(c, "SAVE_TARGETS"), atom(c, "LENTIX_SAVE_TARGETS"), XCB_CURRENT_TIME);
        xcb_flush(c);
        // The user's input waits: the program is ending.
        const auto end = std::chrono::steady_clock::now() + kHandOverLimit;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        while (!answered(c) && !xcb_connection_has_error(c) && std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            poll(&fd, 1, 5);
        }
    }
    xcb_disconnect(c);
}

}  // namespace desktop
