// Implements: [x] pointer  [x] pixel  [x] clipped rectangle copy, shared or through the socket
//             [x] what was read kept while the server tells no change  [x] root size changes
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

// X11: on Qt's connection every answer is read by Qt's event thread and handed over, which
// wakes two threads for each round trip; on a connection of its own the reader waits alone.
xcb_connection_t* connectOwn() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(c)) return c;
    xcb_disconnect(c);
    return nullptr;
}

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

XcbScreen::XcbScreen(xcb_connection_t* shared, forms::TwipsPerPixel tpp)
    : own_(connectOwn()), c_(own_ ? own_.get() : shared), tpp_(tpp), shm_(c_) {
    const xcb_screen_t* screen = defaultScreen(c_);
    root_ = screen->root;
    rootRect_ = {0, 0, screen->width_in_pixels, screen->height_in_pixels};
    format_ = ZPixmapFormat::ofRoot(xcb_get_setup(c_), screen);
    if (own_) {
        changes_ = std::make_unique<ScreenChanges>(c_, root_);
        if (!changes_->told()) changes_.reset();
    }
}

void XcbScreen::refreshRoot() {
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, root_), nullptr));
    if (g) rootRect_ = {0, 0, g->width, g->height};
    forgetPointer();
}

void XcbScreen::newTurn() {
    pointerSampled_ = false;
    ahead_.reset();
    square_.reset();
    aheadData_ = nullptr;
    if (!changes_) return;
    // The events are taken by the turn's first read of pixels, not at every turn of the loop,
    // each of which would ask the socket; a while without reads takes them too, so that they
    // do not pile up in the server while the window is minimized.
    eventsWaiting_ = true;
    if (++turnsUntaken_ >= kTurnsBetweenTakes) takeEvents();
}

void XcbScreen::takeEvents() {
    if (!eventsWaiting_) return;
    eventsWaiting_ = false;
    turnsUntaken_ = 0;
    changes_->take([this](const forms::Rect& r) { forgetUnder(r); });
}

void XcbScreen::forgetPointer() {
    pointerSampled_ = false;
    ahead_.reset();
    square_.reset();
    aheadData_ = nullptr;
    keptPixel_.reset();
    keptFrom_.reset();
}

void XcbScreen::forgetUnder(const forms::Rect& damaged) {
    if (keptPixel_ && damaged.contains(keptPixel_->at)) keptPixel_.reset();
    if (keptFrom_ && !damaged.intersected(*keptFrom_).empty()) keptFrom_.reset();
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
    if (pointerSampled_) return pointer_;
    Reply<xcb_query_pointer_reply_t> r(xcb_query_pointer_reply(c_, xcb_query_pointer(c_, root_), nullptr));
    const forms::Point now = r ? forms::Point{r->root_x, r->root_y} : forms::Point{};
    pointerMoved_ = now != pointer_;
    pointer_ = now;
    pointerSampled_ = true;
    return pointer_;
}

void XcbScreen::moveTo(forms::Point p) {
    xcb_warp_pointer(c_, XCB_NONE, root_, 0, 0, 0, 0, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
    xcb_flush(c_);
    forgetPointer();
}

const uint8_t* XcbScreen::read(const forms::Rect& on) {
    if (changes_) changes_->forgetDamage();
    keptFrom_.reset();  // its rows are about to be overwritten
    const size_t bytes = static_cast<size_t>(format_.rowBytes(on.w)) * on.h;
    if (const uint8_t* data = shm_.read(root_, on, bytes)) return data;
    reply_ = getImage(c_, root_, on);
    if (!reply_ || static_cast<size_t>(xcb_get_image_data_length(reply_.get())) < bytes) return nullptr;
    return xcb_get_image_data(reply_.get());
}

std::optional<forms::Colour> XcbScreen::pixel(forms::Point p) {
    deep_.reset();
    if (!format_.readable() || !rootRect_.contains(p)) return std::nullopt;
    takeEvents();
    // A square to average is read with the pixel each time: the view's rows kept would not
    // hold it.
    if (keptPixel_ && keptPixel_->at == p && sampleSide_ <= 1) {
        if (keptPixel_->deep) deep_ = DeepPixel{p, *keptPixel_->deep};
        return keptPixel_->colour;
    }
    forms::Rect on{p.x, p.y, 1, 1};
    std::optional<forms::Rect> view;
    if (pointerSampled_ && pointerMoved_ && p == pointer_ && lastView_) {
        const forms::Rect& last = lastView_->from;
        const forms::Rect from{last.x + p.x - lastView_->around.x, last.y + p.y - lastView_->around.y, last.w, last.h};
        if (from.intersected(rootRect_).contains(p)) {
            on = from.intersected(rootRect_);
            view = from;
        }
    }
    if (sampleSide_ > 1) {
        const int32_t half = sampleSide_ / 2;
        square_ = forms::Rect{p.x - half, p.y - half, sampleSide_, sampleSide_};
        on = on.united(square_->intersected(rootRect_));
    }
    const uint8_t* data = read(on);
    if (!data) {
        square_.reset();
        return std::nullopt;
    }
    ahead_ = view;
    aheadRead_ = on;
    aheadData_ = data;
    uint32_t px = 0;
    const size_t at = static_cast<size_t>(p.y - on.y) * format_.rowBytes(on.w) +
                      static_cast<size_t>(p.x - on.x) * format_.bytesPerPixel();
    format_.convertRow(data + at, &px, 1);
    if (format_.deep()) deep_ = DeepPixel{p, format_.channels16(data + at)};
    const forms::Colour colour = forms::fromPixel(px);
    if (changes_) keptPixel_ = KeptPixel{p, colour, deep_ ? std::optional{deep_->channels} : std::nullopt};
    return colour;
}

void XcbScreen::copy(const forms::Rect& from, forms::Image& into) {
    takeEvents();
    into.resize(std::max(0, from.w), std::max(0, from.h));
    const forms::Rect on = from.intersected(rootRect_);
    const bool whole = on == from && format_.readable();
    if (!whole) into.fill(0);
    // The sample's square leaves the view's prediction alone: the view's copy comes after it.
    const bool isSquare = square_ == from;
    const bool readAhead = (ahead_ == from || isSquare) && aheadData_ && aheadRead_.intersected(on) == on;
    if (isSquare) {
        square_.reset();
    } else {
        ahead_.reset();
        if (pointerSampled_) lastView_ = View{from, pointer_};
    }
    if (on.empty() || !format_.readable()) return;

    const bool kept = !readAhead && keptFrom_ == from;
    const forms::Rect dataRect = readAhead ? aheadRead_ : kept ? keptRead_ : on;
    const uint8_t* data = readAhead ? aheadData_ : kept ? keptRows_ : read(on);
    // A read of its own overwrites what the pixel read took.
    if (!readAhead && !kept) {
        ahead_.reset();
        square_.reset();
        aheadData_ = nullptr;
    }
    if (!data) {
        if (whole) into.fill(0);
        return;
    }
    const uint32_t stride = format_.rowBytes(dataRect.w);
    const size_t first = static_cast<size_t>(on.y - dataRect.y) * stride +
                         static_cast<size_t>(on.x - dataRect.x) * format_.bytesPerPixel();
    for (int32_t y = 0; y < on.h; ++y)
        format_.convertRow(data + first + static_cast<size_t>(y) * stride, into.row(on.y - from.y + y) + (on.x - from.x), on.w);
    if (!changes_ || isSquare) return;
    keptFrom_ = from;
    keptRead_ = dataRect;
    keptRows_ = data;
}

}  // namespace desktop
