#include "backends/sim/sim_windows.h"

#include <cassert>

#include "backends/sim/sim_platform.h"

namespace sim {

void Windows::manage(forms::Form& form) {
    stack_.push_back({&form, nextId_++, form.name(), {}, false});
    raise(stack_.size() - 1);
    form.attach(&views_.emplace_back(*this, form));
}

void Windows::open(forms::Form& form) { manage(form); }

void Windows::close(forms::Form& form) {
    if (hasKeyboard(form)) active_.reset();
    stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(indexOf(form)));
    views_.remove_if([&form](const View& v) { return &v.form() == &form; });
    form.attach(nullptr);
}

bool Windows::isOpen(const forms::Form& form) const {
    for (const Entry& e : stack_)
        if (e.form == &form) return true;
    return false;
}

namespace {

void record(PoppedMenu& popped, const std::vector<forms::MenuItem*>& items, const std::string& prefix) {
    for (const forms::MenuItem* item : items) {
        if (!item->visible()) continue;
        const std::string path = prefix + item->caption();
        popped.paths.push_back(path);
        if (item->checked()) popped.checked.push_back(path);
        if (item->picture()) popped.pictured.push_back(path);
        record(popped, item->items(), path + "/");
    }
}

// The shown item at the path, or null when there is none that the user could choose.
const forms::MenuItem* itemAt(const std::vector<forms::MenuItem*>& items, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string caption = path.substr(0, slash);
    for (const forms::MenuItem* item : items) {
        // A hotkey shown after a tab is no part of the caption a user reads the item by.
        if (!item->visible() || item->caption().substr(0, item->caption().find('\t')) != caption) continue;
        if (!item->enabled() || item->separator()) return nullptr;
        if (slash == std::string::npos) return item->submenu() ? nullptr : item;
        return itemAt(item->items(), path.substr(slash + 1));
    }
    assert(!"the menu has no item of that caption");
    return nullptr;
}

}  // namespace

const forms::MenuItem* Windows::popupMenu(const forms::Form& owner, const forms::Menu& menu) {
    PoppedMenu popped{owner.name(), pointer_.position(), {}, {}, {}, {}, {}};
    for (const forms::MenuItem* item : menu.items()) {
        if (!item->visible()) continue;
        popped.captions.push_back(item->caption());
        popped.enabled.push_back(item->enabled());
    }
    record(popped, menu.items(), "");
    menus.push_back(std::move(popped));
    if (whileMenuOpen) whileMenuOpen();
    if (menuAnswers.empty()) return nullptr;
    const std::string answer = menuAnswers.front();
    menuAnswers.pop_front();
    return answer.empty() ? nullptr : itemAt(menu.items(), answer);
}

void Windows::View::visibilityChanged() {
    if (!form_.visible()) {
        // A hidden window keeps no keyboard. The window of the program's that the same
        // handler shows in its place takes it over, as the desktop backends have it.
        if (windows_.hasKeyboard(form_)) {
            windows_.active_.reset();
            windows_.handOver_ = true;
        }
        return;
    }
    if (windows_.handOver_) {
        windows_.handOver_ = false;
        windows_.active_ = windows_.stack_[windows_.indexOf(form_)].id;
    }
    windows_.fitScale(form_);
    windows_.raise(windows_.indexOf(form_));
}

void Windows::fitScale(forms::Form& form) const {
    // The centre of the window at one device pixel a pixel: it does not move with the scale,
    // so a window on the edge of two screens cannot flip between their scales.
    const forms::Rect& b = form.pixelBounds();
    form.setScale(desktop_.scaleAt(b.centre()));
}

bool Windows::View::regionChanged() {
    const auto& limit = windows_.shapeLimit;
    return !limit || !form_.region() || form_.region()->rects().size() <= *limit;
}

int Windows::addWindow(std::string name, const forms::Rect& area) {
    stack_.push_back({nullptr, nextId_, std::move(name), area, false});
    raise(stack_.size() - 1);
    return nextId_++;
}

void Windows::activate(int id) {
    for (size_t i = 0; i < stack_.size(); ++i)
        if (stack_[i].id == id && !stack_[i].form) {
            active_ = id;
            raise(i);
            return;
        }
    assert(!"no such window");
}

void Windows::pressed(forms::Form& form) {
    if (form.enabled()) active_ = stack_[indexOf(form)].id;
}

bool Windows::hasKeyboard(const forms::Form& form) const {
    return active_ && isOpen(form) && stack_[indexOf(form)].id == *active_;
}

void Windows::type(int16_t keyCode, int16_t shift) {
    if (!active_) return;
    for (const Entry& e : stack_)
        if (e.id == *active_) {
            if (e.form)
                e.form->keyPressed(keyCode, shift);
            else
                typedElsewhere.push_back({e.id, keyCode, shift});
            return;
        }
}

size_t Windows::indexOf(const forms::Form& form) const {
    for (size_t i = 0; i < stack_.size(); ++i)
        if (stack_[i].form == &form) return i;
    assert(!"form not managed");
    return 0;
}

void Windows::raise(size_t index) {
    Entry e = stack_[index];
    stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(index));
    size_t to = 0;
    if (!e.topmost)
        while (to < stack_.size() && stack_[to].topmost) ++to;
    stack_.insert(stack_.begin() + static_cast<std::ptrdiff_t>(to), std::move(e));
}

bool Windows::isTopmost(const forms::Form& form) const { return stack_[indexOf(form)].topmost; }

std::vector<std::string> Windows::stack() const {
    std::vector<std::string> names;
    for (const Entry& e : stack_) names.push_back(e.name);
    return names;
}

const Windows::Entry* Windows::entryAt(forms::Point p) const {
    for (const Entry& e : stack_) {
        if (!e.form) {
            if (e.area.contains(p)) return &e;
            continue;
        }
        const forms::Form& f = *e.form;
        const forms::Rect b = f.deviceBounds();
        if (!f.visible() || !b.contains(p)) continue;
        if (f.region() && !f.region()->contains(f.fromDevice({p.x - b.x, p.y - b.y}))) continue;  // a hole
        return &e;
    }
    return nullptr;
}

forms::Form* Windows::formAt(forms::Point p) const {
    const Entry* e = entryAt(p);
    return e ? e->form : nullptr;
}

std::optional<int> Windows::windowAt(forms::Point p) const {
    const Entry* e = entryAt(p);
    if (!e || e->form) return std::nullopt;
    return e->id;
}

void Windows::setTopmost(forms::Form& form) {
    calls.push_back("setTopmost " + form.name());
    const size_t i = indexOf(form);
    stack_[i].topmost = true;
    raise(i);
}

void Windows::clearTopmost(forms::Form& form) {
    calls.push_back("clearTopmost " + form.name());
    const size_t i = indexOf(form);
    if (!stack_[i].topmost) return;
    stack_[i].topmost = false;
    raise(i);
}

void Windows::dragMove(forms::Form& form) {
    const forms::Point grab = pointer_.position();
    const forms::Rect start = form.pixelBounds();
    while (const auto e = pointer_.take()) {
        if (e->kind == PointerEvent::Kind::Release && e->button == forms::vbLeftButton) {
            pointer_.consumed(e->button);
            fitScale(form);
            return;
        }
        if (e->kind != PointerEvent::Kind::Move) continue;
        form.windowMoved({start.x + e->at.x - grab.x, start.y + e->at.y - grab.y});
    }
}

void Pointer::press(forms::Point at, int16_t button) { play({{PointerEvent::Kind::Press, at, button}}); }

void Pointer::moveTo(forms::Point at) { play({{PointerEvent::Kind::Move, at}}); }

void Pointer::release(int16_t button) { play({{PointerEvent::Kind::Release, position(), button}}); }

void Pointer::click(forms::Point at, int16_t button) {
    play({{PointerEvent::Kind::Press, at, button}, {PointerEvent::Kind::Release, at, button}});
}

void Pointer::doubleClick(forms::Point at) {
    using K = PointerEvent::Kind;
    play({{K::Press, at}, {K::Release, at}, {K::Press, at, forms::vbLeftButton, true}, {K::Release, at}});
}

void Pointer::drag(forms::Point from, forms::Point to, int steps) {
    assert(steps > 0);
    std::vector<PointerEvent> gesture{{PointerEvent::Kind::Press, from}};
    for (int i = 1; i <= steps; ++i)
        gesture.push_back({PointerEvent::Kind::Move,
                           {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}});
    gesture.push_back({PointerEvent::Kind::Release, to});
    play(std::move(gesture));
}

void Pointer::wheel(forms::Point at, int32_t notches, int16_t shift) {
    moveTo(at);
    forms::Form* target = grab_ ? grab_ : windows_.formAt(at);
    if (!target) return;
    target->pointerWheel(target->fromDevice({at.x - target->pixelBounds().x, at.y - target->pixelBounds().y}),
                         notches, shift);
}

forms::Point Pointer::position() const { return desktop_.cursorPos(); }

std::optional<PointerEvent> Pointer::take() {
    if (queue_.empty()) return std::nullopt;
    PointerEvent e = queue_.front();
    queue_.pop_front();
    desktop_.setCursor(e.at);
    return e;
}

void Pointer::consumed(int16_t buttons) {
    held_ &= static_cast<int16_t>(~buttons);
    if (held_ == 0) grab_ = nullptr;
}

void Pointer::play(std::vector<PointerEvent> gesture) {
    assert(queue_.empty());
    queue_.assign(gesture.begin(), gesture.end());
    while (const auto e = take()) dispatch(*e);
}

void Pointer::dispatch(const PointerEvent& e) {
    deliver(e);
    // What the event's handlers hid and showed is over: a window shown later takes nothing over.
    windows_.handOver_ = false;
}

void Pointer::deliver(const PointerEvent& e) {
    forms::Form* target = grab_ ? grab_ : windows_.formAt(e.at);
    if (e.kind == PointerEvent::Kind::Press) {
        if (target && held_ == 0)
            windows_.pressed(*target);
        else if (!target && held_ == 0)
            if (const auto other = windows_.windowAt(e.at)) windows_.activate(*other);
        if (held_ == 0) grab_ = target;
        held_ |= e.button;
    } else if (e.kind == PointerEvent::Kind::Release) {
        consumed(e.button);
    }
    // The form the pointer was over hears it leave, unless a press holds the pointer.
    forms::Form* left = windows_.formAt(lastAt_);
    lastAt_ = e.at;
    if (e.kind == PointerEvent::Kind::Move && held_ == 0 && left && left != target) left->pointerLeft();
    if (!target) return;
    const forms::Point local = target->fromDevice({e.at.x - target->pixelBounds().x, e.at.y - target->pixelBounds().y});
    switch (e.kind) {
    case PointerEvent::Kind::Press:
        target->pointerPressed(local, e.button, 0, e.secondClick);
        break;
    case PointerEvent::Kind::Move:
        target->pointerMoved(local, held_, 0);
        break;
    case PointerEvent::Kind::Release:
        target->pointerReleased(local, e.button, 0);
        break;
    }
}

}  // namespace sim
