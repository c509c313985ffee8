// "Cairn": a slate lens joined to a panel, an outline that the transparent colour cuts
// from the window's rectangle. The zoom view sits in the round lens, the readouts on the
// panel beside it, and the slider runs down the panel's right edge: up zooms in.
#pragma once

#include <cmath>

#include "../parts.h"

inline Theme cairnTheme() {
    Theme t;
    t.trans = {255, 0, 255};
    t.bodyTop = {84, 92, 88}, t.bodyBottom = {44, 49, 47};
    t.outline = {12, 14, 13}, t.bevel = {156, 168, 160};
    t.grooveDark = {22, 25, 24}, t.grooveLight = {110, 120, 114};
    t.wellRim = {112, 122, 116}, t.wellEdge = {8, 9, 9}, t.ink = {16, 18, 17};
    t.panelEdge = {18, 20, 19}, t.panelTop = {28, 32, 30}, t.panelBottom = {34, 38, 36};
    t.sheen = {255, 255, 255}, t.sheenStrength = 0.08;
    t.legend = {150, 162, 154};
    t.text = {234, 240, 232}, t.accent = {164, 226, 110};
    t.chipTop = {96, 106, 100}, t.chipBottom = {78, 86, 82}, t.chipEdge = {26, 29, 28}, t.icon = {206, 214, 208};
    t.hoverTop = {184, 240, 128}, t.hoverBottom = {130, 204, 72}, t.hoverInk = {22, 40, 10};
    t.dangerTop = {236, 84, 80}, t.dangerBottom = {204, 52, 52}, t.dangerInk = {255, 255, 255};
    t.moveHoverTop = {108, 118, 112}, t.moveHoverBottom = {94, 104, 98}, t.moveHoverText = {255, 255, 255};
    t.knobTop = {240, 244, 238}, t.knobBottom = {172, 182, 174}, t.knobLine = {130, 204, 72};
    return t;
}

namespace cairn {
constexpr double kLensX = 102, kLensY = 102, kLensRadius = 96;
constexpr Rect kPanel{150, 38, 220, 140};
constexpr Rect kSlot{342, 70, 20, 96};  // a flat channel the knob runs in
}  // namespace cairn

inline Layout cairnLayout() {
    Layout l;
    l.width = 372, l.height = 204;
    l.shadeWidth = 112, l.shadeHeight = 24;
    l.move = {204, 46, 84, 16};
    l.shade = {292, 46, 20, 16};
    l.minimize = {316, 46, 20, 16};
    l.exit = {340, 46, 20, 16};
    l.zoomArea = {44, 44, 116, 116};
    l.mouseX = {214, 73, 48, 16}, l.mouseY = {280, 73, 48, 16};
    l.red = {214, 95, 30, 16}, l.green = {256, 95, 30, 16}, l.blue = {298, 95, 30, 16};
    l.color = {206, 119, 28, 26};
    l.html = {242, 120, 86, 24};
    l.zoom = {204, 152, 46, 16};
    l.grid = {254, 152, 40, 16};
    l.onTop = {298, 152, 32, 16};
    l.knob = {cairn::kSlot.x + 2, cairn::kSlot.y + 2, 16, 11};
    l.travelY = 80;
    return l;
}

inline SkinText cairnText() {
    const Theme t = cairnTheme();
    SkinText s;
    s.name = "Cairn";
    s.version = "1.0";
    s.notes = "A slate lens and panel with lime highlights; an irregular outline and a vertical slider";
    s.trans = t.trans, s.panel = t.panelTop, s.ink = t.ink, s.text = t.text, s.accent = t.accent;
    s.valueFont = "DejaVu Sans,8,Text";
    s.highlightFont = "DejaVu Sans,8,Accent";
    s.largeFont = "DejaVu Sans,9,Accent";
    return s;
}

// The lens and the panel melt into each other over `blend` pixels, so the outline has no
// sharp inner corner.
inline double cairnOutline(double px, double py) {
    using namespace cairn;
    const double lens = std::hypot(px - kLensX, py - kLensY) - kLensRadius;
    const double panel = roundRectDistance(kPanel, 14, px, py);
    constexpr double blend = 16;
    const double h = std::clamp(0.5 + 0.5 * (panel - lens) / blend, 0.0, 1.0);
    return panel + (lens - panel) * h - blend * h * (1 - h);
}

inline SkinPictures paintCairn() {
    using namespace cairn;
    const Theme t = cairnTheme();
    const Layout l = cairnLayout();

    Image main = paintBody(t, l.width, l.height, cairnOutline);
    // The lens's rim: a groove, an accent ring and the dark glass around the view.
    fillShape(main, Rect{0, 0, l.width, l.height},
              [&](double px, double py) { return ringDistance(kLensX, kLensY, 88, 3.5, px, py); },
              [&](int, int) { return t.grooveDark; });
    fillShape(main, Rect{0, 0, l.width, l.height},
              [&](double px, double py) { return ringDistance(kLensX, kLensY, 88, 1.6, px, py); },
              [&](int, int y) { return mix(t.hoverTop, t.hoverBottom, y / double(l.height)); });
    fillShape(main, Rect{0, 0, l.width, l.height},
              [&](double px, double py) { return std::hypot(px - kLensX, py - kLensY) - 84; },
              [&](int, int) { return t.ink; });
    drawWell(main, t, l.zoomArea);

    drawMoveArea(main, t, l.move, false);
    drawTitleButton(main, t, l.shade, kShadeIcon, false, false);
    drawTitleButton(main, t, l.minimize, kMinimizeIcon, false, false);
    drawTitleButton(main, t, l.exit, kExitIcon, false, true);
    for (int x = l.move.x; x < l.exit.right(); ++x) {
        main.set(x, 66, t.grooveDark);
        main.blend(x, 67, t.grooveLight, 0.5);
    }
    drawWell(main, t, l.color);
    for (Rect r : {l.mouseX, l.mouseY, l.red, l.green, l.blue, l.html, l.zoom}) drawPanel(main, t, r);
    drawLegend(main, t, l.mouseX.x - 9, l.mouseX, "X");
    drawLegend(main, t, l.mouseY.x - 9, l.mouseY, "Y");
    drawLegend(main, t, l.red.x - 9, l.red, "R");
    drawLegend(main, t, l.green.x - 9, l.green, "G");
    drawLegend(main, t, l.blue.x - 9, l.blue, "B");
    fillRoundRect(main, kSlot, 5, t.panelEdge);
    fillRoundRect(main, kSlot.grown(-1), 4, t.panelTop);
    drawSliderTrack(main, t, l);
    drawToggle(main, t, l.grid, kGridIcon, "GRID", false);
    drawToggle(main, t, l.onTop, kPinIcon, "TOP", false);

    // The channel is flat, so the knob's corners match it wherever it stands.
    const auto under = [&](int, int) { return t.panelTop; };
    return {main, paintOver(main, t, l), paintKnob(t, l.knob, under, true), paintShade(t, l.shadeWidth, l.shadeHeight, 12)};
}
