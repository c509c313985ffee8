#include "backends/sim/sim_platform.h"

#include <algorithm>
#include <cassert>

#include "platform/bmp.h"
#include "platform/reg_file.h"

namespace sim {

void Desktop::addScreen(const forms::Rect& area, forms::Colour fill, int32_t scale) {
    assert(scale >= 1);
    const forms::Rect grown = extent_.united(area);
    if (!(grown == extent_)) {
        forms::Image bigger(grown.w, grown.h, 0);
        bigger.copyFrom(pixels_, pixels_.bounds(), extent_.x - grown.x, extent_.y - grown.y);
        pixels_ = std::move(bigger);
        extent_ = grown;
    }
    screens_.push_back(area);
    scales_.push_back(scale);
    fillRect(area, fill);
}

int32_t Desktop::scaleAt(forms::Point p) const {
    for (size_t i = 0; i < screens_.size(); ++i)
        if (screens_[i].contains(p)) return scales_[i];
    return scales_.empty() ? 1 : scales_.front();
}

bool Desktop::onScreen(forms::Point p) const {
    for (const forms::Rect& s : screens_)
        if (s.contains(p)) return true;
    return false;
}

void Desktop::fillRect(const forms::Rect& area, forms::Colour c) {
    for (int32_t y = area.y; y < area.bottom(); ++y)
        for (int32_t x = area.x; x < area.right(); ++x) setPixel({x, y}, c);
}

void Desktop::setPixel(forms::Point p, forms::Colour c) {
    if (onScreen(p)) pixels_.setPixel(p.x - extent_.x, p.y - extent_.y, c);
}

void Desktop::paint(const forms::Image& picture, forms::Point at) {
    for (int32_t y = 0; y < picture.height(); ++y)
        for (int32_t x = 0; x < picture.width(); ++x) setPixel({at.x + x, at.y + y}, *picture.pixel(x, y));
}

std::vector<forms::Rect> Desktop::monitors() {
    assert(!screens_.empty());
    return screens_;
}

std::optional<forms::Colour> Desktop::pixel(forms::Point p) {
    if (unreadable_ || !onScreen(p)) return std::nullopt;
    return pixels_.pixel(p.x - extent_.x, p.y - extent_.y);
}

void Desktop::copy(const forms::Rect& from, forms::Image& into) {
    into.resize(from.w, from.h);
    for (int32_t y = 0; y < from.h; ++y)
        for (int32_t x = 0; x < from.w; ++x) into.setPixel(x, y, pixel({from.x + x, from.y + y}).value_or(0));
}

int Dialogs::messageBox(const std::string& text, int style, const std::string& title) {
    shown.push_back({text, style, title});
    if (whileOpen) whileOpen(shown.back());
    if ((style & 0xF) != platform::kStyleYesNo) return 1;
    constexpr int kAnswerNo = 7;
    if (boxAnswers.empty()) return kAnswerNo;
    const int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
}

std::optional<std::string> Dialogs::saveFileName(const std::string& title, const std::string& suggestedName,
                                                 const platform::FileType& type) {
    saveAsked.push_back({title, suggestedName, type});
    if (whileSaveOpen) whileSaveOpen(saveAsked.back());
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = std::move(saveAnswers.front());
    saveAnswers.pop_front();
    return answer;
}

std::optional<std::string> Dialogs::askText(const platform::TextQuestion& question) {
    TextAsked& asked = textsAsked.emplace_back(TextAsked{question.title, question.prompt, question.text, {}, {}});
    asked.checks.push_back(question.check(question.text));
    if (textAnswers.empty()) return std::nullopt;
    const TextAnswer answer = textAnswers.front();
    textAnswers.erase(textAnswers.begin());
    std::string field = question.text;
    for (const std::string& text : answer.typed) {
        field = text;
        asked.typed.push_back(text);
        asked.checks.push_back(question.check(text));
    }
    if (!answer.ok) return std::nullopt;
    return field;
}

void Process::end(int exitStatus) {
    ended = true;
    status = exitStatus;
    throw ProgramEnded{exitStatus};
}

std::shared_ptr<const forms::Image> Pictures::load(const std::string& path) {
    const auto bytes = files_.read(path, 64u << 20);
    if (!bytes) return nullptr;
    auto image = platform::decodeBmp(*bytes);
    if (!image) return nullptr;
    return std::make_shared<const forms::Image>(std::move(*image));
}

std::optional<std::string> Pictures::encodePng(const forms::Image& image) {
    if (failEncoding) return std::nullopt;
    encoded.push_back(image);
    return "PNG " + std::to_string(image.width()) + "x" + std::to_string(image.height());
}

void Tray::add(const forms::Icon&, const std::string& text) {
    added = true;
    tip = text;
}

void Tray::remove() {
    ++removals;
    added = false;
}

void Tray::setHostRunning(bool running) {
    const bool was = shown();
    hostRunning_ = running;
    if (shown() != was && onShownChanged) onShownChanged();
}

void Tray::notify(int32_t message) {
    assert(shown() && "only an icon on the screen can be clicked");
    if (onNotify) onNotify(message);
}

Platform::Platform(std::string programFolder) : files(std::move(programFolder)) {}

void Platform::attach(forms::Form& form) {
    windows.manage(form);
    for (forms::Timer* t : form.timers()) timers_.push_back({t, 0});
}

void Platform::advance(int32_t milliseconds) {
    for (int32_t ms = 0; ms < milliseconds; ++ms) {
        for (Armed& a : timers_) {
            if (!a.timer->enabled || a.timer->interval <= 0) continue;
            if (++a.elapsed >= a.timer->interval) {
                a.elapsed = 0;
                a.timer->tick();
            }
        }
    }
}

std::vector<Settings::Stored>::iterator Settings::find(uint32_t root, std::string_view keyPath, std::string_view name) {
    assert(root == platform::kCurrentUser && "the program keeps its settings under HKEY_CURRENT_USER only");
    (void)root;
    return std::find_if(values_.begin(), values_.end(), [&](const Stored& s) {
        return platform::sameRegistryName(s.keyPath, keyPath) && platform::sameRegistryName(s.name, name);
    });
}

std::optional<platform::StoredValue> Settings::query(uint32_t root, std::string_view keyPath, std::string_view name) {
    if (batch_) {
        for (auto w = batch_->rbegin(); w != batch_->rend(); ++w)
            if (platform::sameRegistryName(w->keyPath, keyPath) && platform::sameRegistryName(w->name, name))
                return w->value;
    }
    const auto it = find(root, keyPath, name);
    if (it == values_.end()) return std::nullopt;
    return it->value;
}

void Settings::set(uint32_t root, std::string_view keyPath, std::string_view name, const platform::StoredValue& value) {
    if (batch_) batch_->push_back({std::string(keyPath), std::string(name), value});
    else store(root, keyPath, name, value);
}

void Settings::begin() {
    assert(!batch_ && "a batch of the settings is open: commit or roll it back first");
    batch_.emplace();
}

void Settings::commit() {
    assert(batch_ && "no batch of the settings is open: begin one first");
    const std::vector<Stored> writes = std::move(*batch_);
    batch_.reset();
    for (const Stored& w : writes) store(platform::kCurrentUser, w.keyPath, w.name, w.value);
}

void Settings::store(uint32_t root, std::string_view keyPath, std::string_view name, const platform::StoredValue& value) {
    const auto it = find(root, keyPath, name);
    if (it != values_.end()) it->value = value;
    else values_.push_back({std::string(keyPath), std::string(name), value});
}


bool Hotkeys::add(int id, const platform::KeyCombination& keys, const std::string& /*purpose*/) {
    if (std::find(elsewhere_.begin(), elsewhere_.end(), keys) != elsewhere_.end()) return false;
    for (const auto& [heldId, heldKeys] : held)
        if (heldId == id || heldKeys == keys) return false;
    held.emplace_back(id, keys);
    return true;
}

void Hotkeys::remove(int id) {
    std::erase_if(held, [id](const auto& h) { return h.first == id; });
}

bool Hotkeys::press(const platform::KeyCombination& keys) {
    for (const auto& [id, heldKeys] : held)
        if (heldKeys == keys) {
            if (onPressed) onPressed(id);
            return true;
        }
    return false;
}

bool KeyboardGrab::take() {
    if (held) return true;
    if (refuse) return false;
    held = true;
    ++takes;
    return true;
}

void KeyboardGrab::press(platform::GrabbedKey key, bool shift) {
    if (held && onKey) onKey(key, shift);
}

void KeyboardGrab::endFromOutside(platform::GrabEnd how) {
    if (!held) return;
    held = false;
    if (onEnded) onEnded(how);
}

}  // namespace sim

namespace sim {

void DetailsWindow::show(const platform::DetailsContent& c, std::optional<forms::Point> at, int32_t s) {
    // A window shown already stays where the user put it.
    if (!shown) {
        // Where the desktop puts a window it is told nothing of.
        where = at.value_or(where.value_or(forms::Point{100, 100}));
        scale = s;
    }
    if (!shown || c != content) ++changes;
    shown = true;
    content = c;
}

void DetailsWindow::press(size_t l) {
    if (shown && onButton && l < content.lines.size() && !content.lines[l].button.empty()) onButton(l);
}

void DetailsWindow::doubleClick(size_t l) {
    if (shown && onDoubleClick && l < content.lines.size()) onDoubleClick(l);
}

void DetailsWindow::close() {
    if (!shown) return;
    shown = false;
    if (onClosed) onClosed();
}

const platform::DetailsLine* DetailsWindow::line(const std::string& name) const {
    for (const platform::DetailsLine& l : content.lines)
        if (l.name == name) return &l;
    return nullptr;
}

}  // namespace sim

namespace sim {

std::optional<std::string> Dialogs::openFileName(const std::string& title, const std::vector<platform::FileType>& types) {
    openAsked.push_back(title);
    openTypes = types;
    if (openAnswers.empty()) return std::nullopt;
    auto answer = std::move(openAnswers.front());
    openAnswers.pop_front();
    return answer;
}

void PaletteWindow::show(const platform::PaletteWindowContent& c, std::optional<forms::Point> at, int32_t s) {
    // A window shown already stays where the user put it.
    if (!shown) {
        where = at.value_or(where.value_or(forms::Point{120, 120}));
        scale = s;
    }
    shown = true;
    content = c;
}

void PaletteWindow::ask(platform::PaletteRequest::Kind kind, size_t index, size_t to) {
    if (shown && onRequest) onRequest({kind, index, to});
}

void PaletteWindow::close() {
    if (!shown) return;
    shown = false;
    if (onClosed) onClosed();
}

}  // namespace sim
