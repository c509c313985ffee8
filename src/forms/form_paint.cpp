#include "forms/form_paint.h"

#include <algorithm>
#include <cassert>

#include "forms/numbers.h"

namespace forms {

namespace {

bool meets(const Rect& r, std::span<const Rect> area) {
    return std::any_of(area.begin(), area.end(), [&r](const Rect& a) { return !r.intersected(a).empty(); });
}

void paintLabel(const Label& label, const Rect& box, int32_t scale, Canvas& canvas) {
    if (label.backStyle() == 1) canvas.fill(box, label.backColour());
    if (label.caption().empty()) return;
    const Font& f = label.font();
    canvas.text(label.caption(), box, {f.name, fontPixels(f, scale), f.bold, label.foreColour(), label.alignment()});
}

void paintPictureBox(const PictureBox& box, const Rect& at, int32_t scale, Canvas& canvas) {
    if (box.autoRedraw()) {
        // What the program drew is device pixels already.
        const Rect& a = box.imageArea();
        canvas.image(box.image(), {at.x + a.x, at.y + a.y}, 1, at);
        return;
    }
    canvas.fill(at, box.backColour());
    if (box.picture()) canvas.image(*box.picture(), {at.x, at.y}, scale, at);
}

}  // namespace

int32_t fontPixels(const Font& font, int32_t scale) {
    assert(scale >= 1);
    return std::max(0, nearestInt32(static_cast<double>(font.size) * 96.0 / 72.0)) * scale;
}

void paintForm(const Form& form, std::span<const Rect> area, Canvas& canvas) {
    const int32_t n = form.scale();
    for (const Rect& a : area) canvas.image(form.surface(), {0, 0}, n, a);
    for (const ControlKind kind : {ControlKind::Label, ControlKind::PictureBox}) {
        for (const Control* c : form.controls()) {
            if (c->kind() != kind || !c->visible()) continue;
            const Rect r = form.toDevice(c->pixelRect());
            if (!meets(r, area)) continue;
            if (kind == ControlKind::Label)
                paintLabel(static_cast<const Label&>(*c), r, n, canvas);
            else
                paintPictureBox(static_cast<const PictureBox&>(*c), r, n, canvas);
        }
    }
}

}  // namespace forms
