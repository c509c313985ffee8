// Implements: [x] window manager's move  [x] move by hand  [x] the press ended afterwards
#include "backends/qt/window_drag.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "backends/qt/form_window.h"
#include "backends/qt/xcb_support.h"

namespace desktop {

namespace {

// _NET_WM_MOVERESIZE: the directions, the button that holds the move, the request's source.
constexpr uint32_t kMove = 8;
constexpr uint32_t kCancel = 11;
constexpr uint32_t kLeftButton = 1;
constexpr uint32_t kSourceApplication = 1;
constexpr int kPollMs = 10;

// Keeps every pointer event and tooltip away from the program's windows while it lives.
// Events addressed to Qt's native windows still pass, so Qt's own bookkeeping of the press
// (which widget holds the pointer) goes on.
class PointerBlock final : public QObject {
public:
    PointerBlock() { QCoreApplication::instance()->installEventFilter(this); }
    ~PointerBlock() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!watched->isWidgetType()) return false;
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
            case QEvent::ToolTip:
                return true;
            default:
                return false;
        }
    }
};

// Where the window manager took the release, Qt saw the press but never its end: without a
// release, Qt would go on sending every move to the pressed window as part of a drag. Where
// Qt did see the release, this one finds no pressed window and goes nowhere.
void endPressInQt(FormWindow& window, forms::Point pointer) {
    const QPointF global(pointer.x, pointer.y);
    const QPointF local = global - QPointF(window.geometry().topLeft());
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &release);
}

}  // namespace

WindowDrag::WindowDrag(xcb_connection_t* connection, xcb_window_t root) : c_(connection), root_(root) {
    const auto atoms = internAtoms(c_, {"_NET_WM_MOVERESIZE", "_NET_SUPPORTING_WM_CHECK"});
    moveResize_ = atoms[0];
    supportingWmCheck_ = atoms[1];
}

void WindowDrag::run(FormWindow& window) {
    const auto start = pointer();
    // Released already: that release, seen by Qt, ends the press by itself.
    if (!start || !start->leftDown) return;
    const PointerBlock block;
    if (windowManagerRunning())
        moveByWindowManager(window, start->at);
    else
        moveByHand(window, start->at);
    window.form().windowMoved(placeOf(window));
    window.moveEnded();
    const auto end = pointer();
    endPressInQt(window, end ? end->at : start->at);
}

std::optional<WindowDrag::PointerState> WindowDrag::pointer() const {
    const Reply<xcb_query_pointer_reply_t> r(xcb_query_pointer_reply(c_, xcb_query_pointer(c_, root_), nullptr));
    if (!r) return std::nullopt;
    return PointerState{{r->root_x, r->root_y}, (r->mask & XCB_BUTTON_MASK_1) != 0};
}

bool WindowDrag::windowManagerRunning() const {
    // EWMH: a running window manager names a window of its own on the root, and that window
    // names itself; a name left behind by a window manager that has gone points nowhere.
    const auto named = [this](xcb_window_t on) -> xcb_window_t {
        const Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, on, supportingWmCheck_, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (!r || r->type != XCB_ATOM_WINDOW || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
            return XCB_NONE;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
    };
    if (supportingWmCheck_ == XCB_NONE) return false;
    const xcb_window_t check = named(root_);
    return check != XCB_NONE && named(check) == check;
}

void WindowDrag::moveByWindowManager(const FormWindow& window, forms::Point grab) {
    // The window manager can take the pointer only once the press's own grab is gone.
    xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
    // X11: jwm honours the move without advertising it, so Qt's startSystemMove, which asks
    // for the advertisement, would refuse; the request is sent here instead.
    sendMoveResize(window.xid(), grab, kMove);
    xcb_flush(c_);
    followPointer({});
    // A release that came before the window manager took the pointer would leave it moving
    // the window with no button held.
    sendMoveResize(window.xid(), grab, kCancel);
    xcb_flush(c_);
}

void WindowDrag::moveByHand(FormWindow& window, forms::Point grab) {
    const auto cookie = xcb_grab_pointer(c_, 0, window.xid(), XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION,
                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    const Reply<xcb_grab_pointer_reply_t> grabbed(xcb_grab_pointer_reply(c_, cookie, nullptr));
    const forms::Point from = placeOf(window);
    forms::Point at = from;
    followPointer([&](forms::Point p) {
        const forms::Point to{from.x + p.x - grab.x, from.y + p.y - grab.y};
        if (to == at) return;
        at = to;
        window.setGeometry(to.x, to.y, window.width(), window.height());
        window.form().windowMoved(to);
    });
    if (grabbed && grabbed->status == XCB_GRAB_STATUS_SUCCESS) xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
    xcb_flush(c_);
}

void WindowDrag::followPointer(const std::function<void(forms::Point)>& step) const {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const auto p = pointer();
        if (!p || !p->leftDown) {
            loop.quit();
            return;
        }
        if (step) step(p->at);
    });
    poll.start(kPollMs);
    loop.exec();
}

void WindowDrag::sendMoveResize(xcb_window_t window, forms::Point at, uint32_t direction) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = moveResize_;
    message.data.data32[0] = static_cast<uint32_t>(at.x);
    message.data.data32[1] = static_cast<uint32_t>(at.y);
    message.data.data32[2] = direction;
    message.data.data32[3] = kLeftButton;
    message.data.data32[4] = kSourceApplication;
    xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

forms::Point WindowDrag::placeOf(const FormWindow& window) const {
    const Reply<xcb_translate_coordinates_reply_t> r(
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, window.xid(), root_, 0, 0), nullptr));
    if (!r) return {window.geometry().x(), window.geometry().y()};
    return {r->dst_x, r->dst_y};
}

}  // namespace desktop
