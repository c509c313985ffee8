// The drawing every skin design shares: the window's body, fields, wells, buttons, the title
// strip, the slider's track and knob, and the hover picture made from the main one.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "canvas.h"
#include "icons.h"
#include "layout.h"
#include "pixel_font.h"
#include "theme.h"

inline Rgb bodyAt(const Theme& t, int y, int height) { return mix(t.bodyTop, t.bodyBottom, y / double(height - 1)); }

// Signed distance in pixels (negative inside) of a window's outline at a pixel centre.
using Outline = std::function<double(double px, double py)>;

// Outside the outline is the transparent colour; the 1 px outline and the bevel inside it
// fade only into the body, so no edge pixel carries a trace of the cut-out colour.
inline Image paintBody(const Theme& t, int width, int height, const Outline& outline) {
    Image image(width, height, t.trans);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double d = outline(x + 0.5, y + 0.5);
            if (d > 0) continue;
            const double bevel =
                std::clamp(1 - std::abs(d + 1.5), 0.0, 1.0) * (t.bevelStrength - 0.4 * y / height);
            const Rgb inner = mix(bodyAt(t, y, height), t.bevel, std::max(bevel, 0.0));
            image.set(x, y, mix(inner, t.outline, std::clamp(d + 1.5, 0.0, 1.0)));
        }
    return image;
}

inline Image paintBody(const Theme& t, int width, int height, double corner) {
    return paintBody(t, width, height,
                     [=](double px, double py) { return roundRectDistance(0, 0, width, height, corner, px, py); });
}

inline void drawCentred(Image& image, Rect r, const Mask& mask, Rgb c) {
    const int w = static_cast<int>(mask[0].size()), h = static_cast<int>(mask.size());
    drawMask(image, r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, mask, c);
}

// The program's mark: a lens with its handle, 11 x 11 pixels from x, y.
inline void drawMark(Image& image, int x, int y, Rgb c) {
    const double cx = x + 4.5, cy = y + 4.5;
    fillShape(
        image, Rect{x, y, 11, 11},
        [&](double px, double py) {
            return std::min(ringDistance(cx, cy, 3.6, 0.9, px, py),
                            segmentDistance(cx + 2.9, cy + 2.9, cx + 5.3, cy + 5.3, 1.25, px, py));
        },
        [&](int, int) { return c; });
}

// An inset field: dark rim, darker fill, and a faint light line under it.
inline void drawPanel(Image& image, const Theme& t, Rect r) {
    fillRoundRect(image, r, 3, t.panelEdge);
    fillRoundRect(image, r.grown(-1), 2, t.panelTop, t.panelBottom);
    for (int x = r.x + 2; x < r.right() - 2; ++x) image.blend(x, r.bottom(), t.sheen, t.sheenStrength);
}

// A frame just outside a picture area, which the program paints over completely.
inline void drawWell(Image& image, const Theme& t, Rect area) {
    fillRoundRect(image, area.grown(2), 2, t.wellRim, mix(t.wellRim, t.bodyBottom, 0.5));
    fillRoundRect(image, area.grown(1), 0, t.wellEdge);
    fillRoundRect(image, area, 0, t.ink);
}

inline void drawLegend(Image& image, const Theme& t, int x, Rect beside, const char* text) {
    pixel_font::draw(image, x, beside.y + (beside.h - pixel_font::kHeight) / 2, text, t.legend);
}

inline void drawTitleButton(Image& image, const Theme& t, Rect r, const Mask& icon, bool hover, bool danger) {
    if (!hover) {
        fillRoundRect(image, r, 4, t.chipEdge);
        fillRoundRect(image, r.grown(-1), 3, t.chipTop, t.chipBottom);
        drawCentred(image, r, icon, t.icon);
    } else if (danger) {
        fillRoundRect(image, r, 4, t.dangerTop, t.dangerBottom);
        drawCentred(image, r, icon, t.dangerInk);
    } else {
        fillRoundRect(image, r, 4, t.hoverTop, t.hoverBottom);
        drawCentred(image, r, icon, t.hoverInk);
    }
}

// A toggle chip: icon and legend side by side, in the hover colours while hovered or on.
inline void drawToggle(Image& image, const Theme& t, Rect r, const Mask& icon, const char* legend, bool on) {
    fillRoundRect(image, r, 4, on ? t.hoverBottom : t.chipEdge);
    fillRoundRect(image, r.grown(-1), 3, on ? t.hoverTop : t.chipTop, on ? t.hoverBottom : t.chipBottom);
    const Rgb ink = on ? t.hoverInk : t.icon;
    const int iconW = static_cast<int>(icon[0].size()), iconH = static_cast<int>(icon.size());
    const int contentW = iconW + 4 + pixel_font::width(legend);
    const int x = r.x + (r.w - contentW) / 2;
    drawMask(image, x, r.y + (r.h - iconH) / 2, icon, ink);
    pixel_font::draw(image, x + iconW + 4, r.y + (r.h - pixel_font::kHeight) / 2, legend, ink);
}

// Two staggered rows of dimples, the usual sign of a surface that drags.
inline void drawGrip(Image& image, const Theme& t, Rect r, bool bright) {
    for (int x = r.x; x + 3 < r.right(); x += 4)
        for (int row = 0; row < 2; ++row) {
            const int px = x + row * 2, py = r.y + row * 3;
            image.blend(px, py, t.grooveDark, bright ? 1.0 : 0.8);
            image.blend(px + 1, py + 1, t.sheen, bright ? 0.2 : 0.09);
        }
}

// Mark, title and a dotted grip filling the rest of the drag area.
inline void drawMoveArea(Image& image, const Theme& t, Rect r, bool hover) {
    if (hover) fillRoundRect(image, r, 4, t.moveHoverTop, t.moveHoverBottom);
    const int markY = r.y + (r.h - 11) / 2;
    drawMark(image, r.x + 4, markY, t.accent);
    const int titleX = r.x + 21;
    pixel_font::draw(image, titleX, r.y + (r.h - pixel_font::kHeight) / 2, "LENTIX", hover ? t.moveHoverText : t.text,
                     true, 2);
    const int gripStart = titleX + pixel_font::width("LENTIX", true, 2) + 10;
    drawGrip(image, t, Rect{gripStart, r.y + r.h / 2 - 2, r.right() - 6 - gripStart, 5}, hover);
}

// The groove the knob's centre runs along, with a tick every 100 % of zoom, longer at 0,
// 500 and 1000 %, beside the knob's reach (below it, or to its right when it runs down).
inline void drawSliderTrack(Image& image, const Theme& t, const Layout& l) {
    const Rect k = l.knob;
    if (!l.vertical()) {
        const int from = k.x + k.w / 2, to = from + l.travelX;
        const Rect groove{from - 2, k.y + k.h / 2 - 2, to - from + 5, 4};
        fillRoundRect(image, groove, 2, t.panelEdge);
        for (int x = groove.x + 1; x < groove.right() - 1; ++x) image.blend(x, groove.bottom(), t.sheen, t.sheenStrength);
        for (int step = 0; step <= 10; ++step) {
            const int x = from + step * l.travelX / 10;
            for (int y = k.bottom() + (step % 5 == 0 ? 0 : 1); y < k.bottom() + 2; ++y) image.blend(x, y, t.legend, 0.7);
        }
        return;
    }
    const int from = k.y + k.h / 2, to = from + l.travelY;
    const Rect groove{k.x + k.w / 2 - 2, from - 2, 4, to - from + 5};
    fillRoundRect(image, groove, 2, t.panelEdge);
    for (int y = groove.y + 1; y < groove.bottom() - 1; ++y) image.blend(groove.right(), y, t.sheen, t.sheenStrength);
    for (int step = 0; step <= 10; ++step) {
        const int y = from + step * l.travelY / 10;
        for (int x = k.right() + (step % 5 == 0 ? 0 : 1); x < k.right() + 3; ++x) image.blend(x, y, t.legend, 0.7);
    }
}

// The knob is a plain rectangle on screen, so its rounded corners blend into `under`, the
// colour of what it covers at (x, y) of the knob.
inline Image paintKnob(const Theme& t, Rect k, const std::function<Rgb(int x, int y)>& under, bool vertical) {
    Image knob(k.w, k.h, {});
    for (int y = 0; y < k.h; ++y)
        for (int x = 0; x < k.w; ++x) knob.set(x, y, under(x, y));
    const Rect all{0, 0, k.w, k.h};
    fillRoundRect(knob, all, 3, t.outline);
    fillRoundRect(knob, all.grown(-1), 2, t.knobTop, t.knobBottom);
    if (vertical)
        for (int x = 4; x < k.w - 4; ++x) knob.set(x, k.h / 2, t.knobLine);
    else
        for (int y = 4; y < k.h - 4; ++y) knob.set(k.w / 2, y, t.knobLine);
    return knob;
}

// Same as the main picture except inside each button, which shows its hover (and on) look.
inline Image paintOver(const Image& main, const Theme& t, const Layout& l) {
    Image over = main;
    const auto hover = [&](Rect r, auto draw) {
        Image scratch = main;
        draw(scratch);
        over.copyRect(scratch, r);
    };
    hover(l.move, [&](Image& i) { drawMoveArea(i, t, l.move, true); });
    hover(l.shade, [&](Image& i) { drawTitleButton(i, t, l.shade, kShadeIcon, true, false); });
    hover(l.minimize, [&](Image& i) { drawTitleButton(i, t, l.minimize, kMinimizeIcon, true, false); });
    hover(l.exit, [&](Image& i) { drawTitleButton(i, t, l.exit, kExitIcon, true, true); });
    hover(l.grid, [&](Image& i) { drawToggle(i, t, l.grid, kGridIcon, "GRID", true); });
    hover(l.onTop, [&](Image& i) { drawToggle(i, t, l.onTop, kPinIcon, "TOP", true); });
    return over;
}

// The shade window: the mark, the title and a grip on the body.
inline Image paintShade(const Theme& t, int width, int height, double corner) {
    Image image = paintBody(t, width, height, corner);
    drawMark(image, 9, (height - 11) / 2, t.accent);
    pixel_font::draw(image, 26, (height - pixel_font::kHeight) / 2, "LENTIX", t.text, true, 2);
    drawGrip(image, t, Rect{80, height / 2 - 2, width - 88, 5}, false);
    return image;
}
