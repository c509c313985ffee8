// The screen service on a Wayland desktop: the pixels from a capture route, the pointer from
// the first source that knows it, and what the user is told when the route cannot start or
// ends.
//
// Implements: [x] pointer from the capture, then the sources, else where it was last seen
//             [x] one pixel and the view around it read as one capture, the pointer moving or not
//             [x] black and a notice when the route ends; asked again on request
//             [x] started from the event loop; waiting for the user told, and a minute
//                 without an answer told, then asked again on request
//             [x] a one-shot pick by the desktop  [x] the warp of pick mode's keys
//             [x] a hatch and a notice once where the route tells the pointer but sends no picture
//             [x] a new picture told, where the route's pictures come by themselves
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/wayland/capture.h"
#include "platform/services.h"

namespace wayland {

// What one Wayland desktop offers, as the session's probe found it.
struct Route {
    // Starts the live view: nothing when the desktop has none or the user refused, with a
    // sentence for the user in `why`; with a capture, `why` tells what the user should know
    // of it, if anything. A wait for the user's answer runs the event loop and goes by
    // `patience`. Null when no live route exists at all.
    std::function<std::unique_ptr<Capture>(std::string& why, const Patience& patience)> start;
    // Asked in order when the capture does not tell the pointer; they outlive the screen.
    std::vector<PointerSource*> pointers;
    // A colour picked by the desktop itself; null when it offers none.
    std::function<std::optional<forms::Colour>()> pickOnce;
    // Told once at start: how the pointer is followed on this desktop, when that is not as
    // the user would expect; empty for nothing.
    std::string notice;
};

class WaylandScreen final : public platform::Screen, public platform::PointerWarp {
public:
    // `desktop` (the X11 side) answers for the monitors while the capture knows none, and
    // for the twips; it outlives this screen.
    WaylandScreen(Route route, platform::Screen& desktop);
    // Starts the live view. Called from the event loop once the program runs: the desktop may
    // take as long as its user does to answer.
    void begin() { start(); }

    forms::Point cursorPos() override;
    std::optional<forms::Colour> pixel(forms::Point p) override;
    void copy(const forms::Rect& from, forms::Image& into) override;
    forms::TwipsPerPixel twipsPerPixel() override { return desktop_.twipsPerPixel(); }
    std::vector<forms::Rect> monitors() override;

    platform::ScreenAccess access() override;
    std::string takeNotice() override;
    void askAgain() override;
    std::optional<forms::Colour> pickOnce() override;
    bool takeNewPicture() override { return capture_ && capture_->takeNewPicture(); }

    // A Wayland client cannot move the pointer: the point the program looks at moves
    // instead, until the pointer itself moves.
    void moveTo(forms::Point p) override;

    // The event loop is about to handle new events: the next pointer read asks again.
    void newTurn() {
        pointerSampled_ = false;
        ahead_.reset();
    }

private:
    struct View {
        forms::Rect from;
        forms::Point around;
    };

    void start();
    // Copies through the capture; on its end, drops it and tells the user.
    bool capture(const forms::Rect& from, forms::Image& into);
    std::optional<forms::Point> sourcePointer();
    bool onMonitor(forms::Point p);
    bool withoutPicture(forms::Point p);

    Route route_;
    platform::Screen& desktop_;
    std::unique_ptr<Capture> capture_;
    std::string notice_;
    // Whether a start waits for the desktop's answer; whether it has waited a minute; whether
    // the user asked for a new start meanwhile.
    bool waiting_ = false;
    bool overdue_ = false;
    bool again_ = false;
    // Whether the user heard of monitors the route sends no picture of, since its start.
    bool toldNoPicture_ = false;

    forms::Point pointer_;
    bool pointerSampled_ = false;
    // The point a warp put the program at, and what the sources said then: the warp holds
    // until they say something else.
    std::optional<forms::Point> warped_;
    std::optional<forms::Point> sourceAtWarp_;

    // The pixel under the pointer is read as part of the view around it, the last view's
    // rectangle moved as far as the pointer (not at all while it rests), and the copy that
    // follows in the same turn uses it.
    std::optional<View> lastView_;
    std::optional<forms::Rect> ahead_;
    forms::Image aheadImage_;
};

}  // namespace wayland
