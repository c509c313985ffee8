#include "forms/form.h"

#include <cassert>

#include "forms/numbers.h"
#include "forms/rescaled_place.h"

namespace forms {

namespace {
// Windows are whole pixels; a size in twips is rounded to the nearest pixel.
int32_t toPixels(float twips, float perPixel) { return nearestInt32(static_cast<double>(twips) / perPixel); }
}  // namespace

Form::Form(std::string name, TwipsPerPixel tpp) : name_(std::move(name)), tpp_(tpp) {}

Form::Form(std::string name, TwipsPerPixel tpp, Dialog dialog)
    : name_(std::move(name)), tpp_(tpp), border_(BorderStyle::FixedSingle), scale_(ScaleMode::Twips),
      font_(std::move(dialog.font)) {}

void Form::closeRequested() {
    // A copy: unloading may destroy what holds the handler.
    if (const auto handler = onCloseRequest) handler();
}

void Form::popupMenu(const Menu& menu) {
    if (!view_) return;
    if (menu.onOpening) menu.onOpening();
    const MenuItem* chosen = view_->popupMenu(menu);
    if (!chosen || chosen->separator() || chosen->submenu() || !chosen->enabled()) return;
    if (const auto handler = chosen->onClick) handler();
}

void Form::setLeft(float twips) {
    const int32_t x = toPixels(twips, tpp_.x);
    if (x == px_.x) return;
    px_.x = x;
    notifyGeometry();
}

void Form::setTop(float twips) {
    const int32_t y = toPixels(twips, tpp_.y);
    if (y == px_.y) return;
    px_.y = y;
    notifyGeometry();
}

void Form::setWidth(float twips) {
    const int32_t w = std::max(0, toPixels(twips, tpp_.x));
    if (w == px_.w) return;
    px_.w = w;
    resizeSurface();
    notifyGeometry();
}

void Form::setHeight(float twips) {
    const int32_t h = std::max(0, toPixels(twips, tpp_.y));
    if (h == px_.h) return;
    px_.h = h;
    resizeSurface();
    notifyGeometry();
}

void Form::setScale(int32_t n) {
    assert(n >= 1 && "a scale is a whole number of device pixels");
    if (n == pixelScale_) return;
    pixelScale_ = n;
    // A picture box's image holds device pixels: the view it shows stays device-exact.
    for (Control* c : controls_)
        if (c->kind() == ControlKind::PictureBox) static_cast<PictureBox*>(c)->fitImage(false);
    if (!view_) return;
    view_->geometryChanged();
    if (region_ && !view_->regionChanged()) region_.reset();
    view_->invalidate(toDevice(surface_.bounds()));
}

void Form::setScaleOn(int32_t n, const Rect& monitor) {
    if (n == pixelScale_) return;
    const Rect to = rescaledPlace(deviceBounds(), px_.w * n, px_.h * n, monitor);
    px_.x = to.x;
    px_.y = to.y;
    setScale(n);
}

Rect Form::toDevice(const Rect& client) const {
    const int32_t n = pixelScale_;
    return {client.x * n, client.y * n, client.w * n, client.h * n};
}

Point Form::fromDevice(Point device) const {
    // Rounded down, left of and above the window too, where a captured pointer may go.
    const auto down = [n = pixelScale_](int32_t v) { return v >= 0 ? v / n : -((-v + n - 1) / n); };
    return {down(device.x), down(device.y)};
}

void Form::setCaption(std::string text) {
    caption_ = std::move(text);
    if (view_) view_->attributesChanged();
}

void Form::setIcon(Icon icon) {
    icon_ = std::move(icon);
    if (view_) view_->attributesChanged();
}

void Form::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (view_) view_->attributesChanged();
}

void Form::keyPressed(int16_t keyCode, int16_t shift) {
    if (enabled_ && onKeyDown) onKeyDown(keyCode, shift);
}

void Form::show() {
    if (visible_) return;
    visible_ = true;
    if (view_) view_->visibilityChanged();
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    if (view_) view_->visibilityChanged();
}

void Form::setBackColour(Colour c) {
    backColour_ = c;
    resizeSurface();
}

void Form::setPicture(std::shared_ptr<const Image> picture) {
    picture_ = std::move(picture);
    resizeSurface();
}

void Form::resizeSurface() {
    // A new background replaces whatever had been painted over the old one.
    surface_.resize(px_.w, px_.h);
    surface_.fill(backColour_);
    if (picture_) surface_.copyFrom(*picture_, picture_->bounds(), 0, 0);
    // A picture box keeps the part of itself that lies inside the window.
    for (Control* c : controls_)
        if (c->kind() == ControlKind::PictureBox) static_cast<PictureBox*>(c)->fitImage(false);
    invalidate(surface_.bounds());
}

void Form::paintPicture(const Image& picture, const Rect& to, int32_t fromX, int32_t fromY) {
    // The toggles are painted again on every tick; what already shows needs no repaint.
    if (!to.empty() && surface_.copyFrom(picture, {fromX, fromY, to.w, to.h}, to.x, to.y)) invalidate(to);
}

bool Form::setRegion(Region r) {
    region_ = std::move(r);
    if (!view_ || view_->regionChanged()) return true;
    region_.reset();
    return false;
}

void Form::invalidate(const Rect& area) const {
    if (view_ && !area.empty()) view_->invalidate(toDevice(area));
}

void Form::controlChanged(const Control& control) const {
    if (view_) view_->controlChanged(control);
}

void Form::notifyGeometry() const {
    if (view_) view_->geometryChanged();
}

void runStartupForm(Form& form) {
    if (form.onLoad) form.onLoad();
    form.show();
}

}  // namespace forms
