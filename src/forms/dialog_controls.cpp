#include "forms/dialog_controls.h"

#include <algorithm>
#include <cmath>

#include "forms/form.h"

namespace forms {

CommandButton::CommandButton(Form& form, std::string name) : Control(form, ControlKind::CommandButton, std::move(name)) {}

void CommandButton::setCaption(std::string text) {
    caption_ = std::move(text);
    invalidate();
}

void CommandButton::click() {
    // A copy: the handler may unload the form that holds this button.
    if (const auto handler = onClick) handler();
}

Frame::Frame(Form& form, std::string name) : Control(form, ControlKind::Frame, std::move(name)) {}

void Frame::setCaption(std::string text) {
    caption_ = std::move(text);
    invalidate();
}

Line::Line(Form& form, std::string name, float x1, float y1, float x2, float y2, Colour colour, LineStyle style)
    : Line(form, nullptr, std::move(name), x1, y1, x2, y2, colour, style) {}

Line::Line(Frame& frame, std::string name, float x1, float y1, float x2, float y2, Colour colour, LineStyle style)
    : Line(frame.form(), &frame, std::move(name), x1, y1, x2, y2, colour, style) {}

Line::Line(Form& form, Frame* frame, std::string name, float x1, float y1, float x2, float y2, Colour colour,
           LineStyle style)
    : Control(form, ControlKind::Line, std::move(name), frame), x1_(x1), y1_(y1), x2_(x2), y2_(y2), colour_(colour),
      style_(style) {
    // A line's control rectangle is the box around its ends, so that it is placed, shown and
    // repainted as every other control.
    move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

Point Line::from() const {
    const Rect r = pixelRect();
    return {x1_ <= x2_ ? r.x : r.right(), y1_ <= y2_ ? r.y : r.bottom()};
}

Point Line::to() const {
    const Rect r = pixelRect();
    return {x1_ <= x2_ ? r.right() : r.x, y1_ <= y2_ ? r.bottom() : r.y};
}

}  // namespace forms
