// "Rdx6g", the built-in skin: a graphite window with rounded corners and amber highlights,
// the zoom view on the left, the readouts on the right and a slider that runs across.
#pragma once

#include "../parts.h"
#include "rdx6g_theme.h"

inline Layout rdx6gLayout() {
    Layout l;
    l.width = 300, l.height = 154;
    l.shadeWidth = 104, l.shadeHeight = 24;
    l.move = {10, 6, 210, 16};
    l.shade = {226, 6, 20, 16};
    l.minimize = {248, 6, 20, 16};
    l.exit = {270, 6, 20, 16};
    l.zoomArea = {12, 37, 134, 84};
    l.mouseX = {164, 35, 55, 18}, l.mouseY = {235, 35, 55, 18};
    l.red = {164, 59, 30, 18}, l.green = {212, 59, 30, 18}, l.blue = {260, 59, 30, 18};
    l.color = {158, 85, 36, 36};
    l.html = {204, 97, 86, 26};
    l.zoom = {156, 130, 46, 18};
    l.grid = {208, 130, 42, 18};
    l.onTop = {254, 130, 36, 18};
    l.knob = {37, 132, 11, 14};
    l.travelX = 100;
    return l;
}

inline SkinText rdx6gText() {
    SkinText s;
    s.name = "Rdx6g";
    s.version = "1.0";
    s.notes = "Graphite body with amber highlights; the default Lentix skin";
    s.trans = kTrans, s.panel = kPanelTop, s.ink = kInk, s.text = kText, s.accent = kAccent;
    s.valueFont = "DejaVu Sans,8,Text";
    s.highlightFont = "DejaVu Sans,8,Accent";
    s.largeFont = "DejaVu Sans,10,Accent";
    return s;
}

inline SkinPictures paintRdx6g() {
    const Theme t = rdx6gTheme();
    const Layout l = rdx6gLayout();
    constexpr int kMargin = 10;  // from the window's sides to the outer edge of every element
    constexpr int kSeparatorY = 27;

    Image main = paintBody(t, l.width, l.height, 8);
    drawMoveArea(main, t, l.move, false);
    drawTitleButton(main, t, l.shade, kShadeIcon, false, false);
    drawTitleButton(main, t, l.minimize, kMinimizeIcon, false, false);
    drawTitleButton(main, t, l.exit, kExitIcon, false, true);
    for (int x = kMargin; x < l.width - kMargin; ++x) {
        main.set(x, kSeparatorY, t.grooveDark);
        main.blend(x, kSeparatorY + 1, t.grooveLight, 0.6);
    }
    drawWell(main, t, l.zoomArea);
    drawWell(main, t, l.color);
    for (Rect r : {l.mouseX, l.mouseY, l.red, l.green, l.blue, l.html, l.zoom}) drawPanel(main, t, r);
    drawLegend(main, t, l.mouseX.x - 8, l.mouseX, "X");
    drawLegend(main, t, l.mouseY.x - 8, l.mouseY, "Y");
    drawLegend(main, t, l.red.x - 8, l.red, "R");
    drawLegend(main, t, l.green.x - 8, l.green, "G");
    drawLegend(main, t, l.blue.x - 8, l.blue, "B");
    pixel_font::draw(main, l.html.x, l.color.y - 2, "HTML", t.legend);
    drawLegend(main, t, kMargin, l.zoom, "ZOOM");
    drawSliderTrack(main, t, l);
    drawToggle(main, t, l.grid, kGridIcon, "GRID", false);
    drawToggle(main, t, l.onTop, kPinIcon, "TOP", false);

    // The track stays clear of the knob's corner rows, so the body shows in its corners.
    const auto under = [&](int, int y) { return bodyAt(t, l.knob.y + y, l.height); };
    return {main, paintOver(main, t, l), paintKnob(t, l.knob, under, false), paintShade(t, l.shadeWidth, l.shadeHeight, 7)};
}
