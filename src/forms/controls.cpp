#include "forms/controls.h"

#include <algorithm>

#include "forms/dialog_controls.h"
#include "forms/form.h"

namespace forms {

Control::Control(Form& form, ControlKind kind, std::string name, Frame* container)
    : form_(form), kind_(kind), name_(std::move(name)), container_(container), font_(form.font()) {
    form.controls_.push_back(this);
}

void Control::move(float left, double top, double width, double height) {
    invalidate();
    left_ = left;
    top_ = static_cast<float>(top);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const bool sized = w != width_ || h != height_;
    width_ = w;
    height_ = h;
    placed(sized);
    invalidate();
}

Rect Control::pixelRect() const {
    const float perX = form_.scaleMode() == ScaleMode::Twips ? form_.twipsPerPixel().x : 1.0f;
    const float perY = form_.scaleMode() == ScaleMode::Twips ? form_.twipsPerPixel().y : 1.0f;
    Rect r{nearestInt32(left_ / perX), nearestInt32(top_ / perY), std::max(0, nearestInt32(width_ / perX)),
           std::max(0, nearestInt32(height_ / perY))};
    if (container_) {
        const Rect outer = container_->pixelRect();
        r.x += outer.x;
        r.y += outer.y;
    }
    return r;
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // Shown or hidden, the pixels under the control change.
    form_.invalidate(pixelRect());
    form_.controlChanged(*this);
    if (visible_) showing();
}

void Control::setToolTipText(std::string text) {
    toolTip_ = std::move(text);
    form_.controlChanged(*this);
}

void Control::setBackColour(Colour c) {
    if (c == backColour_) return;
    backColour_ = c;
    invalidate();
}

void Control::setFontName(std::string face) {
    font_.name = std::move(face);
    invalidate();
}

void Control::setFontSize(float points) {
    font_.size = points;
    invalidate();
}

void Control::setFontBold(bool on) {
    font_.bold = on;
    invalidate();
}

void Control::invalidate() {
    // A native control follows its properties, shown or not; a drawn one needs its pixels.
    form_.controlChanged(*this);
    if (!visible_) return;
    form_.invalidate(pixelRect());
    showing();
}

Label::Label(Form& form, std::string name) : Control(form, ControlKind::Label, std::move(name)) {}
Label::Label(Frame& frame, std::string name) : Control(frame.form(), ControlKind::Label, std::move(name), &frame) {}

void Label::setCaption(std::string text) {
    if (text == caption_) return;
    caption_ = std::move(text);
    invalidate();
}

void Label::setBackStyle(int16_t style) {
    if (style == backStyle_) return;
    backStyle_ = style;
    invalidate();
}

void Label::setForeColour(Colour c) {
    if (c == foreColour_) return;
    foreColour_ = c;
    invalidate();
}

void Label::setAlignment(Alignment a) {
    alignment_ = a;
    invalidate();
}

PictureBox::PictureBox(Form& form, std::string name) : Control(form, ControlKind::PictureBox, std::move(name)) {}

void PictureBox::setPicture(std::shared_ptr<const Image> picture) {
    picture_ = std::move(picture);
    clear();
    invalidate();
}

void PictureBox::setAutoRedraw(bool on) { autoRedraw_ = on; }

float PictureBox::scaleWidth() const { return width() * static_cast<float>(form().scale()); }
float PictureBox::scaleHeight() const { return height() * static_cast<float>(form().scale()); }

void PictureBox::clear() {
    image_.fill(backColour());
    if (picture_) image_.copyFrom(*picture_, picture_->bounds(), -imageArea_.x, -imageArea_.y);
}

void PictureBox::refresh() {
    if (autoRedraw_ && image_ == shown_) return;
    invalidate();
}

void PictureBox::showing() {
    // Same size, same allocation: keeping the copy allocates nothing after the first time.
    if (autoRedraw_) shown_ = image_;
}

void PictureBox::placed(bool sized) { fitImage(sized); }

void PictureBox::fitImage(bool always) {
    // What lies outside the window is never shown: a box reaching far past it would
    // otherwise cost its whole size in memory, and in every drawing made into it.
    const Rect box = form().toDevice(pixelRect());
    const Rect window = form().deviceBounds();
    const Rect inside = box.intersected({0, 0, window.w, window.h});
    const Rect area = inside.empty() ? Rect{} : Rect{inside.x - box.x, inside.y - box.y, inside.w, inside.h};
    if (!always && area == imageArea_) return;
    imageArea_ = area;
    image_.resize(area.w, area.h);
    clear();
}

}  // namespace forms
