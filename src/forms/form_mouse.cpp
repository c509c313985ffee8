#include <cassert>

#include "forms/form.h"

namespace forms {

Control* Form::controlAt(Point at) const {
    // Picture boxes are child windows above the labels drawn on the surface; among each
    // kind, the later control lies above.
    for (const ControlKind kind : {ControlKind::PictureBox, ControlKind::Label})
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
            if ((*it)->kind() == kind && (*it)->visible() && (*it)->pixelRect().contains(at)) return *it;
    return nullptr;
}

void Form::deliver(const MouseHandler& handler, Receiver r, Point at, int16_t button, int16_t shift) const {
    if (!handler) return;
    float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
    if (r.control) {
        x -= r.control->left();
        y -= r.control->top();
    }
    handler(button, shift, x, y);
}

void Form::pointerPressed(Point at, int16_t button, int16_t shift, bool secondClick) {
    assert(button == vbLeftButton || button == vbRightButton || button == vbMiddleButton);
    lastPointer_ = at;
    if (!enabled_) return;
    // The same button pressed again: its release went to a modal loop (a menu, a message
    // box) that took the pointer meanwhile, so that press is over.
    if (capture_.active && (capture_.buttons & button)) capture_ = {};
    if (!capture_.active) capture_ = {true, {controlAt(at)}, 0, false};
    capture_.buttons |= button;
    const Receiver r = capture_.receiver;
    if (button != vbLeftButton) {
        capture_.clickable = false;
        deliver(events(r).onMouseDown, r, at, button, shift);
        return;
    }
    const bool doubleClick = secondClick && lastLeftPress_ == r;
    // A third press starts a new pair.
    lastLeftPress_ = doubleClick ? std::nullopt : std::optional<Receiver>(r);
    capture_.clickable = !doubleClick;
    if (doubleClick) {
        if (const auto& h = events(r).onDblClick) h();
    } else {
        deliver(events(r).onMouseDown, r, at, button, shift);
    }
}

void Form::pointerMoved(Point at, int16_t buttons, int16_t shift) {
    // No button held: every press is over, also one whose release another loop took.
    if (buttons == 0) capture_ = {};
    lastPointer_ = at;
    if (!enabled_) return;
    const Receiver r = capture_.active ? capture_.receiver : Receiver{controlAt(at)};
    deliver(events(r).onMouseMove, r, at, buttons, shift);
}

void Form::pointerLeft() {
    // As a move with no button held: every press is over.
    capture_ = {};
    if (!enabled_) return;
    deliver(onMouseMove, Receiver{}, lastPointer_, 0, 0);
}

void Form::pointerWheel(Point at, int32_t notches, int16_t shift) {
    lastPointer_ = at;
    if (!enabled_ || notches == 0) return;
    if (onMouseWheel) onMouseWheel(notches, shift);
}

void Form::pointerReleased(Point at, int16_t button, int16_t shift) {
    // A release whose press this form did not hear, or whose press was ended, is not its own.
    lastPointer_ = at;
    if (!capture_.active || !(capture_.buttons & button)) return;
    const Receiver r = capture_.receiver;
    capture_.buttons &= static_cast<int16_t>(~button);
    const bool click = button == vbLeftButton && capture_.clickable && Receiver{controlAt(at)} == r;
    if (button == vbLeftButton) capture_.clickable = false;
    if (capture_.buttons == 0) capture_ = {};
    if (!enabled_) return;
    deliver(events(r).onMouseUp, r, at, button, shift);
    if (click)
        if (const auto& h = events(r).onClick) h();
}

}  // namespace forms
