// Implements: [x] pointer, pixel and view over a capture route  [x] the route's end told once
#include "backends/wayland/wayland_screen.h"

#include <algorithm>
#include <utility>

#include "backends/wayland/no_picture.h"

namespace wayland {

namespace {

constexpr char kStopped[] =
    "Lentix no longer sees the screen: the sharing was stopped. Choose \"Share the Screen Again\" "
    "in the menu to see it again.";

constexpr char kNoPicture[] =
    "The desktop shares the pointer but no picture of the screen, so X and Y follow the pointer "
    "while the view shows a hatch. The desktop may send pictures only once something on the "
    "screen changes; if the hatch stays, the desktop's screen sharing does not work here.";

constexpr char kOverdue[] =
    "The desktop has not answered for a minute whether Lentix may see the screen. If the desktop "
    "shows no question about it, its screen sharing does not work: choose \"Share the Screen Again\" "
    "in the menu to ask once more.";

void tell(std::string& notice, const std::string& more) { notice = notice.empty() ? more : notice + "\n\n" + more; }

}  // namespace

WaylandScreen::WaylandScreen(Route route, platform::Screen& desktop)
    : route_(std::move(route)), desktop_(desktop), notice_(route_.notice) {}

void WaylandScreen::start() {
    if (!route_.start) return;
    // The ticks go on while the start waits, and see that it does.
    const Patience patience{[this] {
                                overdue_ = true;
                                tell(notice_, kOverdue);
                            },
                            [this] { return again_; }};
    do {
        again_ = false;
        overdue_ = false;
        waiting_ = true;
        std::string why;
        capture_ = route_.start(why, patience);
        waiting_ = false;
        toldNoPicture_ = false;
        // A start given up for a new one has nothing more to tell.
        if (!why.empty() && !again_) tell(notice_, why);
    } while (again_);
}

platform::ScreenAccess WaylandScreen::access() {
    // Without the live view, the user may ask for it again (a refusal may have been a slip)
    // and use the desktop's own pick meanwhile.
    const bool live = capture_ != nullptr;
    const bool canAskAgain = !live && route_.start != nullptr && (!waiting_ || (overdue_ && !again_));
    return {live, canAskAgain, !live && route_.pickOnce != nullptr, !live && waiting_};
}

std::string WaylandScreen::takeNotice() {
    if (capture_ && !toldNoPicture_ && !capture_->withoutPicture().empty()) {
        tell(notice_, kNoPicture);
        toldNoPicture_ = true;
    }
    return std::exchange(notice_, {});
}

void WaylandScreen::askAgain() {
    if (capture_) return;
    // A start that waited a minute is given up once the wait unwinds, and made again.
    if (waiting_) {
        again_ = overdue_;
        return;
    }
    start();
}

std::optional<forms::Colour> WaylandScreen::pickOnce() {
    if (!route_.pickOnce) return std::nullopt;
    return route_.pickOnce();
}

bool WaylandScreen::capture(const forms::Rect& from, forms::Image& into) {
    if (capture_ && capture_->copy(from, into)) {
        for (const forms::Rect& area : capture_->withoutPicture()) hatchNoPicture(area, from, into);
        return true;
    }
    if (capture_) {
        capture_.reset();
        notice_ = kStopped;
    }
    into.resize(std::max(0, from.w), std::max(0, from.h));
    into.fill(0);
    return false;
}

std::optional<forms::Point> WaylandScreen::sourcePointer() {
    // A place off every monitor is no place: the next source is asked.
    const std::vector<forms::Rect> areas = monitors();
    if (capture_)
        if (auto p = capture_->pointer(); p && forms::onSomeMonitor(*p, areas)) return p;
    for (PointerSource* source : route_.pointers)
        if (auto p = source->pointer(); p && forms::onSomeMonitor(*p, areas)) return p;
    return std::nullopt;
}

forms::Point WaylandScreen::cursorPos() {
    if (pointerSampled_) return pointer_;
    const std::optional<forms::Point> seen = sourcePointer();
    if (warped_ && seen != sourceAtWarp_) warped_.reset();
    // Between the sources' reports the pointer stays where it was last seen.
    const forms::Point now = warped_ ? *warped_ : seen.value_or(pointer_);
    pointer_ = now;
    pointerSampled_ = true;
    return pointer_;
}

void WaylandScreen::moveTo(forms::Point p) {
    sourceAtWarp_ = sourcePointer();
    warped_ = p;
    newTurn();
}

std::vector<forms::Rect> WaylandScreen::monitors() {
    if (capture_) {
        std::vector<forms::Rect> areas = capture_->monitors();
        if (!areas.empty()) return areas;
    }
    return desktop_.monitors();
}

bool WaylandScreen::onMonitor(forms::Point p) {
    const std::vector<forms::Rect> areas = monitors();
    return std::any_of(areas.begin(), areas.end(), [p](const forms::Rect& a) { return a.contains(p); });
}

bool WaylandScreen::withoutPicture(forms::Point p) {
    const std::vector<forms::Rect> areas = capture_->withoutPicture();
    return std::any_of(areas.begin(), areas.end(), [p](const forms::Rect& a) { return a.contains(p); });
}

std::optional<forms::Colour> WaylandScreen::pixel(forms::Point p) {
    // A hatch is no colour of the desktop's.
    if (!capture_ || !onMonitor(p) || withoutPicture(p)) return std::nullopt;
    forms::Rect on{p.x, p.y, 1, 1};
    if (pointerSampled_ && p == pointer_ && lastView_) {
        // The last view moved as far as the pointer did since: at rest, that view itself, so
        // that the capture keeps one rectangle and a still screen costs it nothing.
        const forms::Rect& last = lastView_->from;
        const forms::Rect view{last.x + p.x - lastView_->around.x, last.y + p.y - lastView_->around.y, last.w, last.h};
        if (view.contains(p)) on = view;
    }
    if (!capture(on, aheadImage_)) return std::nullopt;
    if (on.w > 1 || on.h > 1) ahead_ = on;
    return aheadImage_.pixel(p.x - on.x, p.y - on.y);
}

void WaylandScreen::copy(const forms::Rect& from, forms::Image& into) {
    const bool readAhead = ahead_ == from;
    ahead_.reset();
    if (pointerSampled_) lastView_ = View{from, pointer_};
    if (readAhead) {
        std::swap(into, aheadImage_);
        return;
    }
    capture(from, into);
}

}  // namespace wayland
