// "Fathom": a large skin for magnifying more than picking. A 480 x 320 zoom view fills the
// window, deep blue-green with teal highlights; the readouts run in two rows below it, in a
// larger face, and the slider's long track gives two pixels to every zoom step.
#pragma once

#include "../parts.h"

// Supplies the colours, the element rectangles, the INI text and the pictures of one skin, all
// built around its large zoom area. The layout and the theme are the common source: the painter
// calls for both and the text takes its colours from the theme, so the INI file and the bitmaps
// stay in step. The painter completes the main picture before it makes the over picture from it.
inline Theme fathomTheme() {
    Theme t;
    t.trans = {255, 0, 255};
    t.bodyTop = {34, 58, 72}, t.bodyBottom = {15, 29, 38};
    t.outline = {4, 10, 14}, t.bevel = {96, 140, 160};
    t.grooveDark = {6, 16, 22}, t.grooveLight = {58, 90, 106};
    t.wellRim = {64, 98, 114}, t.wellEdge = {3, 8, 11}, t.ink = {6, 14, 19};
    t.panelEdge = {5, 12, 17}, t.panelTop = {10, 22, 30}, t.panelBottom = {14, 28, 37};
    // sheenStrength and bevelStrength are not set, so Theme's defaults of 0.06 and 0.55 apply.
    t.sheen = {255, 255, 255};
    t.legend = {118, 156, 172};
    t.text = {222, 238, 242}, t.accent = {72, 220, 200};
    t.chipTop = {52, 84, 100}, t.chipBottom = {40, 68, 82}, t.chipEdge = {10, 22, 30}, t.icon = {182, 212, 222};
    t.hoverTop = {104, 236, 218}, t.hoverBottom = {36, 186, 168}, t.hoverInk = {4, 34, 34};
    t.dangerTop = {238, 94, 86}, t.dangerBottom = {200, 54, 54}, t.dangerInk = {255, 255, 255};
    t.moveHoverTop = {56, 90, 108}, t.moveHoverBottom = {44, 76, 92}, t.moveHoverText = {255, 255, 255};
    t.knobTop = {232, 244, 246}, t.knobBottom = {150, 178, 188}, t.knobLine = {36, 186, 168};
    return t;
}

// The window's width follows from the zoom area, 14 + 480 + 14 = 508, so the two have to change
// together. The rows below are set to shared edges: the colour well ends at 494 like the zoom
// area, the zoom field ends at 342 like the blue one, and the grid button starts at 354 like the
// HTML field.
inline Layout fathomLayout() {
    Layout l;
    l.width = 508, l.height = 428;
    l.shadeWidth = 120, l.shadeHeight = 26;
    l.move = {12, 7, 398, 18};
    l.shade = {416, 7, 24, 18};
    l.minimize = {444, 7, 24, 18};
    l.exit = {472, 7, 24, 18};
    l.zoomArea = {14, 40, 480, 320};
    l.mouseX = {28, 370, 58, 20}, l.mouseY = {104, 370, 58, 20};
    l.red = {180, 370, 42, 20}, l.green = {240, 370, 42, 20}, l.blue = {300, 370, 42, 20};
    l.html = {354, 370, 90, 20};
    l.color = {452, 370, 42, 20};
    l.zoom = {282, 398, 60, 20};
    l.grid = {354, 398, 68, 20};
    l.onTop = {428, 398, 68, 20};
    l.knob = {48, 400, 11, 16};
    // The 11-pixel knob goes from x 48 to 248 and so ends at 259, which leaves 23 pixels before
    // the zoom field at 282.
    l.travelX = 200;
    return l;
}

inline SkinText fathomText() {
    const Theme t = fathomTheme();
    SkinText s;
    s.name = "Fathom";
    s.version = "1.0";
    s.notes = "A large skin with a 480 x 320 zoom view; deep blue-green with teal highlights";
    // Only the gradient's top colour is passed on as the panel colour, while the painted fields
    // shade from panelTop to panelBottom.
    s.trans = t.trans, s.panel = t.panelTop, s.ink = t.ink, s.text = t.text, s.accent = t.accent;
    s.valueFont = "DejaVu Sans,10,Text";
    s.highlightFont = "DejaVu Sans,10,Accent";
    s.largeFont = "DejaVu Sans,10,Accent";
    return s;
}

inline SkinPictures paintFathom() {
    const Theme t = fathomTheme();
    const Layout l = fathomLayout();
    constexpr int kMargin = 12;

    Image main = paintBody(t, l.width, l.height, 10);
    drawMoveArea(main, t, l.move, false);
    drawTitleButton(main, t, l.shade, kShadeIcon, false, false);
    drawTitleButton(main, t, l.minimize, kMinimizeIcon, false, false);
    drawTitleButton(main, t, l.exit, kExitIcon, false, true);
    // One separator lies between the title row, which ends at y 25, and the zoom area at 40; the
    // other between that area's end at 360 and the readouts at 370. Each takes two rows, dark
    // above light.
    for (int y : {31, 365})
        for (int x = kMargin; x < l.width - kMargin; ++x) {
            main.set(x, y, t.grooveDark);
            main.blend(x, y + 1, t.grooveLight, 0.6);
        }
    drawWell(main, t, l.zoomArea);
    drawWell(main, t, l.color);
    for (Rect r : {l.mouseX, l.mouseY, l.red, l.green, l.blue, l.html, l.zoom}) drawPanel(main, t, r);
    drawLegend(main, t, l.mouseX.x - 10, l.mouseX, "X");
    drawLegend(main, t, l.mouseY.x - 10, l.mouseY, "Y");
    drawLegend(main, t, l.red.x - 10, l.red, "R");
    drawLegend(main, t, l.green.x - 10, l.green, "G");
    drawLegend(main, t, l.blue.x - 10, l.blue, "B");
    // The rectangle carries only a y and a height, taken from the knob, to set the legend level
    // with the slider. From x 14 the word is 23 pixels wide and ends at 37, clear of the knob at
    // 48.
    drawLegend(main, t, kMargin + 2, Rect{0, l.knob.y, 0, l.knob.h}, "ZOOM");
    drawSliderTrack(main, t, l);
    drawToggle(main, t, l.grid, kGridIcon, "GRID", false);
    drawToggle(main, t, l.onTop, kPinIcon, "TOP", false);

    // Adds knob.y to get from the knob's rows to the window's, so row 0 takes the body's colour at
    // y 400. The knob only moves sideways, so its corners match along the whole track.
    const auto under = [&](int, int y) { return bodyAt(t, l.knob.y + y, l.height); };
    return {main, paintOver(main, t, l), paintKnob(t, l.knob, under, false), paintShade(t, l.shadeWidth, l.shadeHeight, 8)};
}
