// "Birch": a light skin, warm white with blue highlights. Its readouts are opaque: each
// fills its field with the Panel colour, in a monospaced face, so the digits stand still
// as they change; its transparent colour is green.
#pragma once

#include "../parts.h"

// Supplies the colours, the element rectangles, the INI text and the pictures of one skin. The
// text and the painter both start from the theme, and the painter places its elements by the
// layout, so a change to either carries through to the INI file and the bitmaps alike. The painter
// finishes the main picture first and derives the over picture from it.
inline Theme birchTheme() {
    Theme t;
    t.trans = {0, 255, 0};
    t.bodyTop = {251, 250, 247}, t.bodyBottom = {226, 227, 223};
    t.outline = {124, 128, 136}, t.bevel = {255, 255, 255}, t.bevelStrength = 0.9;
    t.grooveDark = {190, 193, 199}, t.grooveLight = {255, 255, 255};
    t.wellRim = {206, 209, 214}, t.wellEdge = {118, 123, 132}, t.ink = {40, 44, 52};
    // Top and bottom are equal because drawFlatField() paints with panelTop alone and the INI text
    // passes on that same colour; a gradient here would not reach the fields.
    t.panelEdge = {178, 183, 192}, t.panelTop = {255, 255, 255}, t.panelBottom = {255, 255, 255};
    t.sheen = {255, 255, 255}, t.sheenStrength = 0.8;
    t.legend = {112, 118, 130};
    t.text = {36, 42, 54}, t.accent = {0, 104, 186};
    t.chipTop = {250, 250, 251}, t.chipBottom = {226, 228, 232}, t.chipEdge = {166, 171, 180}, t.icon = {72, 80, 96};
    t.hoverTop = {52, 144, 232}, t.hoverBottom = {14, 104, 200}, t.hoverInk = {255, 255, 255};
    t.dangerTop = {236, 84, 80}, t.dangerBottom = {204, 52, 52}, t.dangerInk = {255, 255, 255};
    t.moveHoverTop = {222, 233, 248}, t.moveHoverBottom = {204, 220, 242}, t.moveHoverText = {10, 84, 168};
    t.knobTop = {255, 255, 255}, t.knobBottom = {206, 211, 220}, t.knobLine = {14, 104, 200};
    return t;
}

// Rectangles are x, y, width and height in window pixels. The columns are meant to line up: Exit
// ends at 282 + 20 = 302, which is the window's width less the painter's margin of 10.
inline Layout birchLayout() {
    Layout l;
    l.width = 312, l.height = 168;
    l.shadeWidth = 104, l.shadeHeight = 24;
    l.move = {10, 6, 222, 16};
    l.shade = {238, 6, 20, 16};
    l.minimize = {260, 6, 20, 16};
    l.exit = {282, 6, 20, 16};
    l.mouseX = {22, 37, 52, 16}, l.mouseY = {94, 37, 52, 16};
    l.red = {22, 61, 28, 16}, l.green = {70, 61, 28, 16}, l.blue = {118, 61, 28, 16};
    l.color = {12, 89, 34, 34};
    l.html = {56, 99, 90, 22};
    l.zoomArea = {164, 37, 136, 88};
    l.zoom = {154, 142, 46, 16};
    l.grid = {208, 140, 44, 20};
    l.onTop = {258, 140, 42, 20};
    l.knob = {38, 143, 11, 14};
    // The knob starts at x 38 and is 11 wide, so after 100 pixels of travel it ends at 149, short
    // of the zoom field at 154.
    l.travelX = 100;
    return l;
}

inline SkinText birchText() {
    const Theme t = birchTheme();
    SkinText s;
    // The generator uses this name for the skin's folder and its INI file too.
    s.name = "Birch";
    s.version = "1.0";
    s.notes = "A light skin: warm white with blue highlights and opaque monospaced readouts";
    // The panel colour has to be the one drawFlatField() fills with, or the opaque readouts would
    // show as patches inside their fields.
    s.trans = t.trans, s.panel = t.panelTop, s.ink = t.ink, s.text = t.text, s.accent = t.accent;
    s.readoutBackStyle = 1;
    s.valueFont = "DejaVu Sans Mono,9,Text";
    s.highlightFont = "DejaVu Sans Mono,9,Accent";
    s.largeFont = "DejaVu Sans Mono,11,Accent";
    return s;
}

// An opaque readout's field: a rim around a flat fill of the Panel colour, square inside,
// since the readout paints its whole rectangle.
inline void drawFlatField(Image& image, const Theme& t, Rect r) {
    // The rim is a filled shape one pixel larger on each side; the fill that follows covers all
    // but its border, so the order matters.
    fillRoundRect(image, r.grown(1), 2, t.panelEdge);
    fillRoundRect(image, r, 0, t.panelTop);
    // One row further down than the rim, and a pixel short at both ends to stay clear of its
    // rounded corners.
    for (int x = r.x + 1; x < r.right() - 1; ++x) image.blend(x, r.bottom() + 1, t.sheen, t.sheenStrength);
}

inline SkinPictures paintBirch() {
    const Theme t = birchTheme();
    const Layout l = birchLayout();
    constexpr int kMargin = 10, kSeparatorY = 27;

    Image main = paintBody(t, l.width, l.height, 10);
    drawMoveArea(main, t, l.move, false);
    drawTitleButton(main, t, l.shade, kShadeIcon, false, false);
    drawTitleButton(main, t, l.minimize, kMinimizeIcon, false, false);
    drawTitleButton(main, t, l.exit, kExitIcon, false, true);
    // Runs from x 10 to 301, the span from the move area's left edge to Exit's right edge.
    for (int x = kMargin; x < l.width - kMargin; ++x) {
        main.set(x, kSeparatorY, t.grooveDark);
        main.blend(x, kSeparatorY + 1, t.grooveLight, 0.9);
    }
    drawWell(main, t, l.zoomArea);
    drawWell(main, t, l.color);
    for (Rect r : {l.mouseX, l.mouseY, l.red, l.green, l.blue, l.html, l.zoom}) drawFlatField(main, t, r);
    drawLegend(main, t, l.mouseX.x - 10, l.mouseX, "X");
    drawLegend(main, t, l.mouseY.x - 10, l.mouseY, "Y");
    drawLegend(main, t, l.red.x - 10, l.red, "R");
    drawLegend(main, t, l.green.x - 10, l.green, "G");
    drawLegend(main, t, l.blue.x - 10, l.blue, "B");
    // This legend stands above its field instead of beside it: level with the top of the colour
    // well, its seven rows take y 89 to 95, and the field's rim begins at 98.
    pixel_font::draw(main, l.html.x, l.color.y, "HTML", t.legend);
    drawLegend(main, t, kMargin, l.zoom, "ZOOM");
    drawSliderTrack(main, t, l);
    drawToggle(main, t, l.grid, kGridIcon, "GRID", false);
    drawToggle(main, t, l.onTop, kPinIcon, "TOP", false);

    // The knob's picture has its own rows, so knob.y turns them into window rows: row 3 becomes
    // 146. The body's colour depends on the row alone and the knob moves sideways, so one picture
    // fits at every position.
    const auto under = [&](int, int y) { return bodyAt(t, l.knob.y + y, l.height); };
    // paintOver() starts from the finished main picture, so whatever both should show has to be
    // drawn before this.
    return {main, paintOver(main, t, l), paintKnob(t, l.knob, under, false), paintShade(t, l.shadeWidth, l.shadeHeight, 7)};
}
